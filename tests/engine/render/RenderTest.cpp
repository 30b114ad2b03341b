/*
 * Checks the mesh builder by counts, bounds, volume and normals, and the renderer by its
 * statistics and the pixels it leaves. The builder and frustum tests work on plain data and need
 * no window. The drawing tests share one window and renderer, while meshes and bone rows belong to
 * the fixture object of a single test and go when it ends. Such a test makes items, puts them in a
 * Frame, renders to an offscreen target or to the window and reads the picture back. A Frame
 * refers to its item lists without owning them, so they must outlive the rendering, and a change
 * to them shows in the next one.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Error.h"
#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedDrawItem.h"

namespace {

using namespace engine;
using namespace engine::render;

/// Signed volume enclosed by the triangles: positive and right only when the mesh is closed and every
/// triangle winds outwards.
float SignedVolume(const MeshData& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]];
        Vec3 c = mesh.positions[mesh.indices[i + 2]];
        // The signed volume of the tetrahedron between the triangle and the origin. Over a closed
        // mesh the parts outside it cancel, so the origin may lie anywhere; a triangle wound the
        // wrong way subtracts instead of adding.
        volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    return volume;
}

/// Every vertex normal is unit length and agrees with its triangle's winding.
void ExpectFlatNormals(const MeshData& mesh) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]];
        Vec3 c = mesh.positions[mesh.indices[i + 2]];
        // The normal that the winding gives. A triangle without area would make it NaN, which
        // fails the comparison below, so such triangles are caught too.
        Vec3 face = glm::normalize(glm::cross(b - a, c - a));
        // The fatal checks end only this helper; the calling test goes on.
        for (int k = 0; k < 3; ++k) {
            Vec3 n = mesh.normals[mesh.indices[i + k]];
            ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
            // A cosine of 0.999 allows about 2.6 degrees between the two.
            ASSERT_GT(glm::dot(n, face), 0.999f) << "triangle " << i / 3;
        }
    }
}

// Everything else keeps the defaults of ShapeDesc. The expected counts below depend on them: a
// round shape whose segments are not set is taken to have 8.
ShapeDesc Shape(ShapeKind kind, Vec3 size = Vec3{1}) {
    ShapeDesc shape;
    shape.kind = kind;
    shape.size = size;
    return shape;
}

TEST(ModelBuilder, BuildsEachShapeKindClosedAndFacingOut) {
    ShapeDesc bevelled = Shape(ShapeKind::Box, {1, 2, 3});
    bevelled.bevel = 0.1f;
    ShapeDesc cylinder = Shape(ShapeKind::Cylinder, {2, 1, 2});
    // Differs from the cylinder only in its top, half as wide.
    ShapeDesc frustum = cylinder;
    frustum.topScale = 0.5f;
    ShapeDesc lathe = Shape(ShapeKind::Lathe);
    lathe.segments = 6;
    lathe.profile = {{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}};
    ShapeDesc open = lathe;
    // The profile does not touch the axis, so the builder has to close both ends itself; the
    // result must enclose the same volume as the closed lathe.
    open.profile = {{0.5f, 0}, {0.5f, 1}};
    ShapeDesc square = Shape(ShapeKind::Extrusion);
    // This outline runs clockwise and the L-shaped one below counter-clockwise; both must come out
    // facing outwards.
    square.profile = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    square.depth = 0.5f;
    ShapeDesc ell = square;
    ell.profile = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

    // A regular n-gon of circumradius r has area n r² sin(2π/n) / 2.
    float octagon = 8 * std::sin(glm::two_pi<float>() / 8) / 2;
    // The lathe's radius is 0.5, hence the factor 0.25 for its square.
    float hexagon = 0.25f * 6 * std::sin(glm::two_pi<float>() / 6) / 2;
    // Zero means not checked: for a component of boundsMax, that axis is skipped; for volume, only
    // its sign is tested.
    struct Case {
        const char* name;
        ShapeDesc shape;
        size_t triangles;
        size_t vertices;
        Vec3 boundsMax;
        float volume;
    };
    // Faces share no vertices, so each keeps its own flat normal. The 8-sided cylinder has 16 side
    // triangles and 6 in each cap, 28 in all, with 8 * 4 side vertices and 8 in each cap, 48 in
    // all. The bevelled box has 12 triangles for faces, 24 for edges and 8 for corners. The
    // frustum's volume is a third of the height times the sum of both end areas and the root of
    // their product: 1, 0.25 and 0.5 of an octagon.
    const Case cases[] = {
        {"box", Shape(ShapeKind::Box, {1, 2, 3}), 12, 24, {0.5f, 1, 1.5f}, 6},
        {"bevelled box", bevelled, 44, 96, {0.5f, 1, 1.5f}, 0},
        {"cylinder", cylinder, 28, 48, {0, 0.5f, 0}, octagon},
        {"frustum", frustum, 28, 48, {0, 0.5f, 0}, octagon * (1 + 0.5f + 0.25f) / 3},
        {"cone", Shape(ShapeKind::Cone, {2, 1, 2}), 14, 32, {0, 0.5f, 0}, octagon / 3},
        {"sphere", Shape(ShapeKind::Sphere, {2, 2, 2}), 48, 112, {0, 1, 0}, 0},
        {"closed lathe", lathe, 24, 60, {0, 1, 0}, hexagon},
        {"lathe with caps", open, 20, 36, {0, 1, 0}, hexagon},
        {"square extrusion", square, 12, 28, {1, 1, 0.25f}, 0.5f},
        {"concave extrusion", ell, 20, 48, {2, 2, 0.25f}, 1.5f},
    };
    for (const Case& c : cases) {
        // Adds the shape's name to failures inside ExpectFlatNormals as well, which does not know
        // what it was given.
        SCOPED_TRACE(c.name);
        MeshData mesh = ModelBuilder::Build(ModelDesc{{c.shape}, false});
        ASSERT_TRUE(mesh.IsValid());
        EXPECT_EQ(mesh.TriangleCount(), c.triangles);
        EXPECT_EQ(mesh.VertexCount(), c.vertices);
        Bounds bounds = mesh.ComputeBounds();
        // Round shapes: only the height is exact; their sides lie within the radius.
        for (int axis = 0; axis < 3; ++axis) {
            if (c.boundsMax[axis] != 0) {
                EXPECT_NEAR(bounds.max[axis], c.boundsMax[axis], 1e-5f) << axis;
            }
        }
        EXPECT_LE(bounds.max.x, c.shape.kind == ShapeKind::Extrusion ? 2.0f : 1.0f + 1e-5f);
        ExpectFlatNormals(mesh);
        float volume = SignedVolume(mesh);
        // Tested for every shape, also those without an exact volume: inside-out shapes would give
        // a negative one.
        EXPECT_GT(volume, 0.0f);
        if (c.volume > 0) {
            EXPECT_NEAR(volume, c.volume, 1e-3f * c.volume);
        }
    }
}

TEST(ModelBuilder, MirroredAndRepeatedCopies) {
    ShapeDesc box = Shape(ShapeKind::Box);
    box.position = {1, 0.5f, 0};
    box.rotation = {0, 0, 20};

    ShapeDesc mirrored = box;
    // Mirroring in x and z makes four copies of 12 triangles. The box is centred on z = 0, so the
    // copies in z fall on top of each other, yet each still counts towards the volume. A
    // reflection turns the winding round: if it were not turned back, the two single mirrors would
    // count -1 each and the total would be 0, not 4.
    mirrored.mirror = {1, 0, 1};
    MeshData four = ModelBuilder::Build(ModelDesc{{mirrored}, false});
    EXPECT_EQ(four.TriangleCount(), 48u);
    Bounds bounds = four.ComputeBounds();
    EXPECT_NEAR(bounds.min.x, -bounds.max.x, 1e-5f);
    EXPECT_NEAR(bounds.min.z, -bounds.max.z, 1e-5f);
    // Mirrored copies keep facing out: four whole unit boxes.
    EXPECT_NEAR(SignedVolume(four), 4.0f, 1e-3f);
    ExpectFlatNormals(four);

    ShapeDesc row = Shape(ShapeKind::Box);
    // The count includes the first box: they stand at x = 0, 2 and 4, so the row runs from -0.5 to
    // 4.5.
    row.repeat = 3;
    row.repeatOffset = {2, 0, 0};
    bounds = ModelBuilder::Build(ModelDesc{{row}, false}).ComputeBounds();
    EXPECT_NEAR(bounds.min.x, -0.5f, 1e-5f);
    EXPECT_NEAR(bounds.max.x, 4.5f, 1e-5f);

    ShapeDesc ring = Shape(ShapeKind::Box);
    ring.position = {2, 0, 0};
    ring.repeat = 4;
    // Turns each copy about the model's origin and not about its own centre: the box at x = 2
    // comes round to z = 2 and z = -2, which is why the bounds reach 2.5 in z as well.
    ring.repeatRotation = {0, 90, 0};
    MeshData around = ModelBuilder::Build(ModelDesc{{ring}, false});
    EXPECT_EQ(around.TriangleCount(), 48u);
    bounds = around.ComputeBounds();
    EXPECT_NEAR(bounds.min.x, -2.5f, 1e-4f);
    EXPECT_NEAR(bounds.max.z, 2.5f, 1e-4f);
}

TEST(ModelBuilder, BindsBonesGlowAndGroundShade) {
    ShapeDesc arm = Shape(ShapeKind::Box, {0.2f, 2, 0.2f});
    arm.position = {0, 1, 0};
    arm.bone = "arm";
    arm.emission = 0.5f;
    // Bones are given by name and stored as the index from the map, here 3 for every vertex of the
    // arm.
    MeshData mesh = ModelBuilder::Build(ModelDesc{{arm}, true}, BoneIndices{{"root", 0}, {"arm", 3}});
    ASSERT_EQ(mesh.bones.size(), mesh.VertexCount());
    EXPECT_EQ(mesh.bones.front(), 3);
    ASSERT_EQ(mesh.emission.size(), mesh.VertexCount());
    EXPECT_EQ(mesh.emission.front(), 0.5f);
    // The arm is 2 m high about y = 1, so its lowest vertices are at exactly 0 and the comparison
    // below needs no tolerance.
    for (size_t i = 0; i < mesh.VertexCount(); ++i) {
        // Darkest at the ground, untouched from 0.4 m up.
        if (mesh.positions[i].y == 0.0f) {
            EXPECT_LT(mesh.colors[i].x, 0.7f);
        } else if (mesh.positions[i].y >= 0.4f) {
            EXPECT_EQ(mesh.colors[i].x, 1.0f);
        }
    }

    // Without a map of bones, no bone data is made at all.
    EXPECT_TRUE(ModelBuilder::Build(ModelDesc{{Shape(ShapeKind::Box)}}).bones.empty());
    arm.bone = "leg";
    // A bone name missing from the map is an error, not a fall back to the root.
    EXPECT_THROW(ModelBuilder::Build(ModelDesc{{arm}}, BoneIndices{{"arm", 3}}), EngineError);
    ShapeDesc lathe = Shape(ShapeKind::Lathe);
    lathe.profile = {{1, 0}};
    // A single point has no line to turn about the axis.
    EXPECT_THROW(ModelBuilder::Build(ModelDesc{{lathe}}), EngineError);
}

TEST(ModelBuilder, CoarseShapesHaveFewerFacesAndDropSpecks) {
    ShapeDesc bevelled = Shape(ShapeKind::Box);
    bevelled.bevel = 0.1f;
    // Far larger than the 0.03 limit below, so it is kept, with half its segments.
    ShapeDesc head = Shape(ShapeKind::Sphere, {0.4f, 0.4f, 0.4f});
    head.segments = 12;
    ShapeDesc limb = Shape(ShapeKind::Cylinder, {0.1f, 0.3f, 0.1f});
    limb.segments = 6;
    ShapeDesc post = limb;
    post.segments = 3;
    struct Case {
        const char* name;
        ShapeDesc shape;
        int segments;
        size_t triangles;
    };
    // Segments are halved but not below four, and a shape that starts with fewer keeps them: 12
    // gives 6, 6 gives 4 and 3 stays 3. The bevelled box also goes from 8 to 4, though its 12
    // triangles come from losing the bevel.
    const Case cases[] = {
        {"bevel dropped", bevelled, 4, 12},
        {"segments halved", head, 6, 24},
        {"no fewer than four", limb, 4, 12},
        {"already fewer kept", post, 3, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ShapeDesc> coarse = CoarseShape(c.shape, 0.03f);
        // Fatal, as the lines below read the shape.
        ASSERT_TRUE(coarse);
        EXPECT_EQ(coarse->segments, c.segments);
        EXPECT_EQ(ModelBuilder::Build(ModelDesc{{*coarse}, false}).TriangleCount(), c.triangles);
    }
    // The largest side, 0.02, is under the limit, so there is no coarse shape at all and callers
    // must check before using the result.
    EXPECT_FALSE(CoarseShape(Shape(ShapeKind::Sphere, {0.02f, 0.02f, 0.01f}), 0.03f)) << "a glint";
}

TEST(ModelBuilder, MiddleShapesMakeSmallPartsPlainerAndLargeOnesLighter) {
    // For parts larger than the limit: the count falls to no less than six, and a part that has
    // fewer already, like the one with 4, is left as it is.
    struct Case {
        int segments, middle;
    } large[] = {{12, 8}, {16, 10}, {8, 6}, {7, 6}, {4, 4}};
    for (const Case& c : large) {
        ShapeDesc head = Shape(ShapeKind::Sphere, {0.4f, 0.4f, 0.4f});
        head.segments = c.segments;
        EXPECT_EQ(MiddleShape(head, 0.12f).segments, c.middle) << c.segments << " segments";
    }
    // All sides are above 0.12, unlike those of the eye and brow, whose largest are 0.09 and 0.08.
    ShapeDesc torso = Shape(ShapeKind::Box, {0.4f, 0.5f, 0.25f});
    torso.bevel = 0.03f;
    EXPECT_EQ(MiddleShape(torso, 0.12f).bevel, 0.03f) << "a large part keeps its bevel";
    ShapeDesc eye = Shape(ShapeKind::Sphere, {0.08f, 0.09f, 0.07f});
    eye.segments = 10;
    ShapeDesc brow = Shape(ShapeKind::Box, {0.08f, 0.03f, 0.02f});
    brow.bevel = 0.007f;
    EXPECT_EQ(MiddleShape(eye, 0.12f).segments, 6);
    // A small part loses its bevel altogether, while the torso above keeps it.
    EXPECT_EQ(MiddleShape(brow, 0.12f).bevel, 0.0f);
    EXPECT_LT(ModelBuilder::Build(ModelDesc{{MiddleShape(eye, 0.12f)}, false}).TriangleCount(),
              ModelBuilder::Build(ModelDesc{{eye}, false}).TriangleCount());
}

TEST(Frustum, KeepsBoxesInViewAndDropsOnesBehind) {
    Camera camera = Camera::LookAt({0, 0, 0}, {0, 0, 1});
    // The view is applied first and then the projection, so the planes are taken in world space,
    // where the boxes are.
    Frustum frustum(camera.Projection(1.0f) * camera.view);
    EXPECT_TRUE(frustum.Intersects(Bounds{{-1, -1, 4}, {1, 1, 6}}));
    EXPECT_FALSE(frustum.Intersects(Bounds{{-1, -1, -6}, {1, 1, -4}}));
    // In front of the camera but 40 m to the side at a depth of about 5 m.
    EXPECT_FALSE(frustum.Intersects(Bounds{{40, -1, 4}, {42, 1, 6}}));
    // Straight ahead, but beyond the far end of the view.
    EXPECT_FALSE(frustum.Intersects(Bounds{{-1, -1, 400}, {1, 1, 402}}));
    // Bounds that were never given a point count as out of view.
    EXPECT_FALSE(frustum.Intersects(Bounds{}));
}

/// One offscreen window and renderer for every drawing test.
class RenderTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The last argument 0 leaves a driver already set in the environment in place. It has to
        // run before the window is made.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window_ = new Window(WindowDesc{.title = "test", .size = {160, 120}});
        renderer_ = new Renderer(*window_, RenderQuality::High);
    }
    static void TearDownTestSuite() {
        // The renderer was made on the window, so it goes first.
        delete renderer_;
        delete window_;
    }
    // The renderer outlives the test but the meshes do not. Static items refer to those meshes and
    // have to be dropped before the fixture frees them, and the next test must not draw them.
    void TearDown() override { renderer_->ClearStatic(); }

    const Mesh* Model(std::vector<ShapeDesc> shapes) {
        // Held by pointer, so the Mesh addresses already handed out stay valid when the vector
        // grows.
        meshes_.push_back(std::make_unique<Mesh>(ModelBuilder::Build(ModelDesc{std::move(shapes), false})));
        return meshes_.back().get();
    }
    const Mesh* Box(Vec3 size, Color color) {
        ShapeDesc box = Shape(ShapeKind::Box, size);
        box.color = color;
        return Model({box});
    }
    /// A figure of one bone standing at `at`, its bounds `halfExtent` about it.
    SkinnedDrawItem Figure(const Mesh* mesh, Vec3 at, Vec3 halfExtent) {
        // The three rows are the top of a 4 by 4 matrix: no rotation, with the translation in the
        // last column. The bounds are in world space and must be given to match, since nothing
        // here works them out from the mesh.
        SkinnedDrawItem item;
        item.mesh = mesh;
        item.boneRows =
            boneRows_.emplace_back(std::vector<Vec4>{{1, 0, 0, at.x}, {0, 1, 0, at.y}, {0, 0, 1, at.z}});
        item.worldBounds = Bounds{at - halfExtent, at + halfExtent};
        return item;
    }
    static DrawItem Item(const Mesh* mesh, Vec3 position) {
        DrawItem item;
        item.mesh = mesh;
        item.world = glm::translate(Mat4{1}, position);
        return item;
    }
    /// Plain daylight without fog, the sun at `sun`.
    static Frame Scene(const Camera& camera, std::span<const DrawItem> items, Vec3 sun = {0.3f, -1, 0.2f}) {
        // The caller's list is only referred to, so it must not be a temporary. The sun's vector
        // is the way its light travels, hence the negative y.
        Frame frame;
        frame.camera = camera;
        frame.environment = Environment::Day();
        frame.environment.sunDirection = sun;
        frame.environment.fogDensity = 0;
        frame.items = items;
        return frame;
    }
    // Ranges from 0 to 765; alpha is left out. The bytes are added as int and cannot wrap.
    static int Brightness(glm::u8vec4 p) { return p.x + p.y + p.z; }
    /// The brightness of the pixel of `picture` at which `camera` sees `world`.
    static int BrightnessAt(const Image& picture, const Camera& camera, Vec3 world) {
        // Projects the point as the renderer does. Clip space has y upwards and pictures have
        // their first row at the top, so y is turned round: the centre of a 160 by 120 picture is
        // pixel (80, 60). The point must be in view, as the pixel is not clamped to the picture.
        IVec2 size = picture.Size();
        Mat4 toClip =
            camera.Projection(static_cast<float>(size.x) / static_cast<float>(size.y)) * camera.view;
        Vec4 clip = toClip * Vec4(world, 1);
        Vec2 ndc = Vec2(clip) / clip.w;
        return Brightness(picture.At(static_cast<int>((ndc.x * 0.5f + 0.5f) * static_cast<float>(size.x)),
                                     static_cast<int>((0.5f - ndc.y * 0.5f) * static_cast<float>(size.y))));
    }

    // Shared by the whole suite; the members below are made anew for each test.
    static Window* window_;
    static Renderer* renderer_;
    std::vector<std::unique_ptr<Mesh>> meshes_;
    /// The rows of the figures made by Figure, where they stay put.
    std::deque<std::vector<Vec4>> boneRows_;
};

Window* RenderTest::window_ = nullptr;
Renderer* RenderTest::renderer_ = nullptr;

TEST_F(RenderTest, DrawsALitBoxOverTheSkyOrOnTransparency) {
    DrawItem box = Item(Box({1, 1, 1}, {0.9f, 0.1f, 0.1f, 1}), {0, 0, 0});
    Frame frame = Scene(Camera::LookAt({2, 1.5f, -3}, {0, 0, 0}, 40), std::span(&box, 1));
    RenderTarget target({64, 48});

    renderer_->Render(frame, target);
    Image sky = target.ReadPixels();
    // The middle of the 64 by 48 target, where the camera looks at the box, and a corner that the
    // box does not reach.
    glm::u8vec4 center = sky.At(32, 24), corner = sky.At(2, 2);
    EXPECT_GT(center.x, center.z + 60) << "red box in the middle";
    EXPECT_GT(corner.z, corner.x) << "blue sky in the corner";
    EXPECT_EQ(renderer_->Stats().itemsDrawn, 1);

    renderer_->Render(frame, target, Background::Transparent);
    Image icon = target.ReadPixels();
    // The background must not change the box itself: the same pixel, to the last bit.
    EXPECT_EQ(icon.At(32, 24), center);
    // Alpha 0 where nothing was drawn, so the icon can be laid over anything.
    EXPECT_EQ(icon.At(2, 2).w, 0);
}

TEST_F(RenderTest, ShadowsDarkenTheGroundUnderABox) {
    // The sun leans towards +x, so a box floating 1.5 m up shades the ground 1.5 m to its +x side.
    std::vector<DrawItem> items{Item(Box({20, 0.2f, 20}, {0.5f, 0.5f, 0.5f, 1}), {0, -0.1f, 0}),
                                Item(Box({1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}), {0, 1.5f, 0})};
    // Keeps the ground out of the caster count, so the one that is counted is the box.
    items[0].castsShadow = false;
    // The small offset in z keeps the view from being exactly vertical, where it would be parallel
    // to an upright up vector and the camera would have no defined right side.
    Camera above = Camera::LookAt({0, 12, -0.01f}, {0, 0, 0}, 40);
    Frame frame = Scene(above, items, {1, -1, 0});
    RenderTarget target({96, 96});
    // Ground points under the shadow and well away from it, in pixels.
    Mat4 toClip = above.Projection(1.0f) * above.view;
    // Gives the pixel instead of its brightness, so the same two places can be read from both
    // pictures.
    auto pixel = [&](Vec3 world) {
        Vec4 clip = toClip * Vec4(world, 1);
        Vec2 ndc = Vec2(clip) / clip.w;
        return IVec2{static_cast<int>((ndc.x * 0.5f + 0.5f) * 96),
                     static_cast<int>((0.5f - ndc.y * 0.5f) * 96)};
    };
    IVec2 shaded = pixel({1.5f, 0, 0}), open = pixel({-2.5f, 0, 0});

    renderer_->Render(frame, target);
    Image withShadows = target.ReadPixels();
    // A margin of 60 out of 765, so noise or slight shading cannot pass for a shadow.
    EXPECT_LT(Brightness(withShadows.At(shaded.x, shaded.y)),
              Brightness(withShadows.At(open.x, open.y)) - 60);
    EXPECT_GE(renderer_->Stats().shadowCasters, 1);

    frame.environment.shadows = false;
    renderer_->Render(frame, target);
    Image without = target.ReadPixels();
    // With shadows off the two places match, which shows that the difference above came from the
    // shadow and not from the light or the angle.
    EXPECT_NEAR(Brightness(without.At(shaded.x, shaded.y)), Brightness(without.At(open.x, open.y)), 6);
}

TEST_F(RenderTest, OnlyCastersWhoseShadowCanBeSeenAreDrawnIntoTheMap) {
    // Looking straight down at the ground near the origin, the sun at 45 degrees towards +x: a 6 m post
    // out of view to the -x side throws its shadow into view, a 1 m block beside it does not.
    std::vector<DrawItem> items{Item(Box({20, 0.2f, 20}, {0.5f, 0.5f, 0.5f, 1}), {0, -0.1f, 0}),
                                Item(Box({1, 6, 1}, {0.5f, 0.5f, 0.5f, 1}), {-7, 3, 0}),
                                Item(Box({1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}), {-7, 0.5f, 3})};
    items[0].castsShadow = false;
    Camera above = Camera::LookAt({0, 12, -0.01f}, {0, 0, 0}, 40);
    RenderTarget target({96, 96});
    // From 12 m up, a 40 degree view shows about 4.4 m either side. The post's top edge throws its
    // shadow to about x = -0.5, in view; the block's reaches only -6.5 + 1 = -5.5, out of view.
    renderer_->Render(Scene(above, items, {1, -1, 0}), target);
    // Only the ground is seen. The post is counted as a caster although it is itself outside the
    // view.
    EXPECT_EQ(renderer_->Stats().itemsDrawn, 1);
    EXPECT_EQ(renderer_->Stats().shadowCasters, 1);
    // The post's shadow lies along z = 0 from x = -7 to -1: the row of pixels through the middle is
    // darker on its left than on its right.
    Image picture = target.ReadPixels();
    // In the middle row, pixels 30 and 66 lie about 1.6 m left and right of the centre, one within
    // the post's shadow and one past its end.
    EXPECT_LT(Brightness(picture.At(30, 48)), Brightness(picture.At(66, 48)) - 60);
}

TEST_F(RenderTest, ShadowOfAnItemThatSettledFollowsItWhenItMovesAgain) {
    // In the window's view, an item that stands still joins the cached shadow layer and is no longer
    // drawn into the map each frame; moved, its shadow goes with it and none is left behind.
    std::vector<DrawItem> items{Item(Box({20, 0.2f, 20}, {0.5f, 0.5f, 0.5f, 1}), {0, -0.1f, 0}),
                                Item(Box({1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}), {0, 1.5f, -2})};
    // Only the box can then be counted as a caster below.
    items[0].castsShadow = false;
    Camera above = Camera::LookAt({0, 12, -0.01f}, {0, 0, 0}, 50);
    Frame frame = Scene(above, items, {1, -1, 0});
    auto brightness = [&](const Image& picture, Vec3 world) { return BrightnessAt(picture, above, world); };
    int layerDraws = 0;
    // Enough frames in a row, with nothing moving, for the box to count as settled; the redraws of
    // the cached layer are added up over all of them.
    for (int i = 0; i < 40; ++i) {
        renderer_->Render(frame);
        layerDraws += renderer_->Stats().staticShadowsDrawn;
    }
    EXPECT_EQ(layerDraws, 2) << "once at the start, once when the box had settled";
    // The box is now in the cached layer alone, and the picture read next must still show its
    // shadow.
    EXPECT_EQ(renderer_->Stats().shadowCasters, 0);
    Image still = window_->ReadPixels();
    EXPECT_LT(brightness(still, {1.5f, 0, -2}), brightness(still, {1.5f, 0, 2}) - 60);

    // The frame refers to this list, so the new place reaches the renderer without building the
    // frame again.
    items[1].world = glm::translate(Mat4{1}, Vec3{0, 1.5f, 2});
    renderer_->Render(frame);
    Image moved = window_->ReadPixels();
    // Read after a single frame: the shadow has to be at its new place at once, and the old place
    // must be lit again, though the cached layer had the shadow there.
    EXPECT_LT(brightness(moved, {1.5f, 0, 2}), brightness(moved, {1.5f, 0, -2}) - 60);
}

TEST_F(RenderTest, FiguresSmallOnScreenAreDrawnCoarse) {
    ShapeDesc head = Shape(ShapeKind::Sphere, {0.5f, 1.7f, 0.5f});
    head.segments = 16;
    const Mesh* whole = Model({head});
    // The shape is far above the limit, so CoarseShape gives a result and it may be dereferenced
    // unchecked.
    const Mesh* coarse = Model({*CoarseShape(head, 0.03f)});
    // The item refers to the rows passed in, so these must be named variables that live until the
    // frame is drawn. The bounds follow the translation in the last column.
    auto figure = [&](const std::vector<Vec4>& rows) {
        SkinnedDrawItem item;
        item.mesh = whole;
        item.coarseMesh = coarse;
        item.boneRows = rows;
        Vec3 at{rows[0].w, rows[1].w, rows[2].w};
        item.worldBounds = Bounds{at - Vec3{0.25f, 0.85f, 0.25f}, at + Vec3{0.25f, 0.85f, 0.25f}};
        return item;
    };
    // Placements as bone rows: 3 m and 40 m ahead of the camera.
    std::vector<Vec4> nearRows{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 3}};
    std::vector<Vec4> farRows{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 40}};
    // With 240 rows and a 50 degree view, the figure's diagonal of 1.84 m is about 158 pixels at 3
    // m and 12 at 40 m.
    std::vector<SkinnedDrawItem> figures{figure(nearRows), figure(farRows)};
    Frame frame = Scene(Camera::LookAt({0, 0, 0}, {0, 0, 1}), {});
    frame.skinned = figures;
    RenderTarget target({320, 240});
    renderer_->Render(frame, target);
    EXPECT_EQ(renderer_->Stats().itemsDrawn, 2);
    EXPECT_EQ(renderer_->Stats().coarseItems, 1);
    // The sum fits only if one figure was drawn whole and the other coarse.
    EXPECT_EQ(renderer_->Stats().triangles, whole->TriangleCount() + coarse->TriangleCount());
    // Without this the sum above could fit even if the meshes were swapped.
    EXPECT_LT(coarse->TriangleCount(), whole->TriangleCount());
}

TEST_F(RenderTest, ItemsAreDrawnPlainerTheSmallerTheyAreOnScreen) {
    render::Model model;
    model.shapes.resize(2);
    // Assigns only the ShapeDesc part of the element and leaves its other members as they are.
    static_cast<ShapeDesc&>(model.shapes[0]) = Shape(ShapeKind::Box, {1, 1, 1});
    model.shapes[0].bevel = 0.05f;
    static_cast<ShapeDesc&>(model.shapes[1]) = Shape(ShapeKind::Sphere, {0.6f, 0.6f, 0.6f});
    model.shapes[1].position = {0, 0.8f, 0};
    model.shapes[1].segments = 12;
    // Called once the shapes are complete and before any of the three meshes is asked for.
    model.OnLoaded();
    const Mesh &whole = model.GetMesh(), &middle = model.GetMiddleMesh(), &coarse = model.GetCoarseMesh();
    EXPECT_LT(middle.TriangleCount(), whole.TriangleCount());
    EXPECT_LT(coarse.TriangleCount(), middle.TriangleCount());

    // High draws items under 40 pixels across (their bounds' diagonal) coarse and under 80 middle.
    RenderTarget target({320, 240});
    // Pixels covered by one metre at a distance of one metre: half the height over the tangent of
    // half the 50 degree view, about 257.
    float pixelsPerMetre = 0.5f * 240 / std::tan(glm::radians(25.0f));
    float across = glm::length(model.LocalBounds().Extent()) * pixelsPerMetre;
    std::vector<DrawItem> items;
    for (float pixels : {120.0f, 60.0f, 30.0f}) {
        // Size on screen falls with distance, so across / pixels is the distance at which the item
        // has the wanted size. Subtracting the centre puts its bounds, not its origin, at that
        // spot. The sizes 120, 60 and 30 fall on either side of both limits, one for each mesh.
        DrawItem item = Item(&whole, Vec3{0, 0, across / pixels} - model.LocalBounds().Center());
        item.middleMesh = &middle;
        item.coarseMesh = &coarse;
        items.push_back(item);
    }
    renderer_->Render(Scene(Camera::LookAt({0, 0, 0}, {0, 0, 1}), items), target);
    EXPECT_EQ(renderer_->Stats().itemsDrawn, 3);
    EXPECT_EQ(renderer_->Stats().middleItems, 1);
    EXPECT_EQ(renderer_->Stats().coarseItems, 1);
    EXPECT_EQ(renderer_->Stats().triangles,
              whole.TriangleCount() + middle.TriangleCount() + coarse.TriangleCount());

    // Static ones too: merged, they would lose their plainer copies.
    for (const DrawItem& item : items) renderer_->AddStatic(item);
    renderer_->BuildStaticBatches();
    renderer_->Render(Scene(Camera::LookAt({0, 0, 0}, {0, 0, 1}), {}), target);
    // None was merged: each is still drawn by itself and picks its mesh by size, so the counts
    // equal those of the loose items.
    EXPECT_EQ(renderer_->Statics().BatchCount(), 0u);
    EXPECT_EQ(renderer_->Stats().middleItems, 1);
    EXPECT_EQ(renderer_->Stats().coarseItems, 1);
    EXPECT_EQ(renderer_->Stats().triangles,
              whole.TriangleCount() + middle.TriangleCount() + coarse.TriangleCount());
}

TEST_F(RenderTest, TheWindowsViewDrawsWhatAnOffscreenPictureOfTheFrameDraws) {
    // On a software rasteriser the window's view draws its figures on a second thread and merges them
    // by depth: figures before, behind and beside a wall must come out as a one-pass picture has them.
    std::vector<DrawItem> items{Item(Box({3, 2, 0.2f}, {0.7f, 0.7f, 0.7f, 1}), {0, 1, 0}),
                                Item(Box({12, 0.2f, 12}, {0.3f, 0.6f, 0.2f, 1}), {0, -0.1f, 0})};
    ShapeDesc body = Shape(ShapeKind::Sphere, {0.6f, 1.6f, 0.6f});
    body.color = Color{0.8f, 0.3f, 0.2f, 1};
    const Mesh* figureMesh = Model({body});
    // Half the body's size, so the bounds fit it exactly.
    Vec3 half{0.3f, 0.8f, 0.3f};
    std::vector<SkinnedDrawItem> figures{Figure(figureMesh, {0.6f, 1, -1.5f}, half),
                                         Figure(figureMesh, {-0.5f, 1, 2}, half),
                                         Figure(figureMesh, {-2.2f, 1, 1}, half)};
    Frame frame = Scene(Camera::LookAt({0, 1.5f, -6}, {0, 1, 0}), items);
    // Leaves shadows out of the comparison, which is about colour and depth alone.
    frame.environment.shadows = false;
    frame.skinned = figures;
    renderer_->Render(frame);
    Image view = window_->ReadPixels();
    // Same size as the window's picture, so the two can be compared pixel by pixel.
    RenderTarget target(view.Size());
    renderer_->Render(frame, target);
    Image picture = target.ReadPixels();
    int differing = 0;
    for (int y = 0; y < view.Size().y; ++y) {
        for (int x = 0; x < view.Size().x; ++x) {
            // Widened to int, as the difference of two bytes may be negative.
            glm::ivec4 a = view.At(x, y), b = picture.At(x, y);
            // A pixel counts when any colour channel is off by more than 2; alpha is dropped.
            if (glm::any(glm::greaterThan(glm::abs(Vec3(a - b)), Vec3{2}))) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(RenderTest, TheSplitPassDrawsEachFrameWithThatFramesInstances) {
    // The split pass's thread draws from the frame's instances: a figure whose tint alone changes from
    // one frame to the next must come out in the new tint, not in the last frame's.
    std::vector<DrawItem> items{Item(Box({12, 0.2f, 12}, {0.3f, 0.6f, 0.2f, 1}), {0, -0.1f, 0})};
    ShapeDesc body = Shape(ShapeKind::Box, {1, 1.6f, 1});
    // White, so the tint alone decides the colour seen.
    body.color = Color{1, 1, 1, 1};
    std::vector<SkinnedDrawItem> figures{Figure(Model({body}), {0, 1, 0}, {0.5f, 0.8f, 0.5f})};
    Frame frame = Scene(Camera::LookAt({0, 1, -4}, {0, 1, 0}), items);
    frame.environment.shadows = false;
    // Red, blue and red again, so a tint left from the frame before would show up in either
    // direction.
    for (Color tint : {Color{1, 0.1f, 0.1f, 1}, Color{0.1f, 0.1f, 1, 1}, Color{1, 0.1f, 0.1f, 1}}) {
        figures[0].tint = tint;
        frame.skinned = figures;
        for (int i = 0; i < 2; ++i) renderer_->Render(frame);
        Image view = window_->ReadPixels();
        // The camera looks straight at the figure, so the middle pixel is on it.
        glm::ivec4 centre = view.At(view.Size().x / 2, view.Size().y / 2);
        if (tint.x > tint.z) {
            EXPECT_GT(centre.x, centre.z + 40) << "red";
        } else {
            EXPECT_GT(centre.z, centre.x + 40) << "blue";
        }
    }
}

TEST_F(RenderTest, FiguresAreLitOnlyByTheLampsThatReachThem) {
    // At night, a red lamp and a blue one, a figure beyond each that only its own lamp reaches and one
    // between them that both reach. A split pass draws all its figures with as many lamp slots as the
    // most lit of them needs: a figure lit by fewer lamps must not take the others' light.
    ShapeDesc body = Shape(ShapeKind::Box, Vec3{1});
    body.color = Color{0.25f, 0.25f, 0.25f, 1};
    const Mesh* figureMesh = Model({body});
    std::vector<SkinnedDrawItem> figures;
    // The lamps below hang at x = -3 and 3. The top of an outer figure is about 3.4 m from its own
    // lamp and 9.1 m from the other; the middle one is about 3.4 m from both.
    for (float x : {-6.0f, 0.0f, 6.0f}) figures.push_back(Figure(figureMesh, {x, 0.5f, 0}, Vec3{0.5f}));
    Camera above = Camera::LookAt({0, 12, -0.01f}, {0, 0, 0}, 50);
    Frame frame = Scene(above, {});
    frame.environment = Environment::Night();
    frame.environment.fogDensity = 0;
    frame.skinned = figures;
    // Uses the shape of the suite's window, 160 by 120, as do the pixels worked out below.
    Mat4 toClip = above.Projection(160.0f / 120.0f) * above.view;
    // The top of each figure, from -x to +x.
    auto tops = [&] {
        for (int i = 0; i < 3; ++i) renderer_->Render(frame);
        Image view = window_->ReadPixels();
        std::vector<glm::ivec4> seen;
        for (const SkinnedDrawItem& figure : figures) {
            // Half a metre above the centre is the top face, the side the camera sees.
            Vec4 clip = toClip * Vec4(figure.worldBounds.Center() + Vec3{0, 0.5f, 0}, 1);
            Vec2 ndc = Vec2(clip) / clip.w;
            seen.emplace_back(view.At(static_cast<int>((ndc.x * 0.5f + 0.5f) * 160),
                                      static_cast<int>((0.5f - ndc.y * 0.5f) * 120)));
        }
        return seen;
    };
    // The night's own light on each figure, to compare with. The lambda reads the frame by
    // reference, so the lamps added next show in its second call.
    std::vector<glm::ivec4> dark = tops();
    frame.environment.lights = {PointLight{{-3, 2.5f, 0}, {1, 0, 0, 1}, 3, 6},
                                PointLight{{3, 2.5f, 0}, {0, 0, 1, 1}, 3, 6}};
    std::vector<glm::ivec4> lit = tops();
    // Red and blue: the channels of the pixel that each lamp's light raises.
    for (auto [figure, red, blue] : {std::tuple{0, true, false}, {1, true, true}, {2, false, true}}) {
        SCOPED_TRACE(figure);
        // Compares two truths, so it fails both when a lamp's light is missing and when light
        // turns up that should not be there: the left figure must gain red and must not gain blue.
        EXPECT_EQ(lit[figure].x > dark[figure].x + 12, red);
        EXPECT_EQ(lit[figure].z > dark[figure].z + 12, blue);
    }
}

TEST_F(RenderTest, FiguresCastShadowsInTheWindowsView) {
    // On a software rasteriser the figures' shadows are drawn apart, by a split pass, and read beside
    // the shadow map: the ground under a figure in the sun must be shaded all the same, whichever
    // thread draws the figure.
    std::vector<DrawItem> items{Item(Box({20, 0.2f, 20}, {0.5f, 0.5f, 0.5f, 1}), {0, -0.1f, 0})};
    // The ground then cannot cast, so the darkening comes from the figures.
    items[0].castsShadow = false;
    ShapeDesc body = Shape(ShapeKind::Box, {1, 1, 1});
    const Mesh* figureMesh = Model({body});
    std::vector<SkinnedDrawItem> figures{Figure(figureMesh, {0, 1.5f, -2}, Vec3{0.5f}),
                                         Figure(figureMesh, {-3, 1.5f, 2}, Vec3{0.5f})};
    Camera above = Camera::LookAt({0, 12, -0.01f}, {0, 0, 0}, 50);
    Frame frame = Scene(above, items, {1, -1, 0});
    frame.skinned = figures;
    auto brightness = [&](const Image& picture, Vec3 world) { return BrightnessAt(picture, above, world); };
    for (int i = 0; i < 3; ++i) renderer_->Render(frame);
    Image view = window_->ReadPixels();
    // The light travels along +x and down: each shadow falls 1.5 m towards +x of its figure.
    EXPECT_LT(brightness(view, {1.5f, 0, -2}), brightness(view, {1.5f, 0, 2}) - 60);
    // The second figure's shadow covers about x = -2.5 to -0.5 and the first one's 0.5 to 2.5.
    // Each pair therefore compares a shaded place with the same x at the other z, where no shadow
    // falls.
    EXPECT_LT(brightness(view, {-1.5f, 0, 2}), brightness(view, {-1.5f, 0, -2}) - 60);
}

TEST_F(RenderTest, CullsItemsOutsideTheView) {
    const Mesh* box = Box({1, 1, 1}, {1, 1, 1, 1});
    // One box ahead of the camera and one the same distance behind it; both are considered and
    // exactly one is culled.
    std::vector<DrawItem> items{Item(box, {0, 0, 5}), Item(box, {0, 0, -5})};
    RenderTarget target({32, 32});
    renderer_->Render(Scene(Camera::LookAt({0, 0, 0}, {0, 0, 1}), items), target);
    EXPECT_EQ(renderer_->Stats().itemsConsidered, 2);
    EXPECT_EQ(renderer_->Stats().itemsDrawn, 1);
    EXPECT_EQ(renderer_->Stats().itemsCulled, 1);
}

TEST_F(RenderTest, StaticBatchesDrawWhatTheItemsDrew) {
    std::vector<DrawItem> items{Item(Box({20, 0.2f, 20}, {0.3f, 0.6f, 0.2f, 1}), {0, -0.1f, 0})};
    const Mesh* stone = Box({0.6f, 0.9f, 0.2f}, {0.6f, 0.6f, 0.6f, 1});
    for (int i = 0; i < 6; ++i) {
        DrawItem item =
            Item(stone, {static_cast<float>(i % 3) * 1.2f - 1.2f, 0.45f, static_cast<float>(i / 3)});
        // A different turn and tint for each stone: merging has to carry both into the shared
        // mesh, or the pictures would differ.
        item.world = glm::rotate(item.world, 0.3f * static_cast<float>(i), Vec3{0, 1, 0});
        item.tint = Color{1, 0.9f - 0.1f * static_cast<float>(i), 1, 1};
        items.push_back(item);
    }
    Frame frame = Scene(Camera::LookAt({1, 4, -5}, {0, 0, 0.5f}), items);
    RenderTarget target({80, 60});
    renderer_->Render(frame, target);
    Image loose = target.ReadPixels();

    for (const DrawItem& item : items) renderer_->AddStatic(item);
    renderer_->BuildStaticBatches();
    // Empties the loose list, so the second picture comes from the static batches alone.
    frame.items = {};
    renderer_->Render(frame, target);
    Image batched = target.ReadPixels();
    // The items straddle x = 0, a region edge: two merged meshes.
    EXPECT_EQ(renderer_->Statics().BatchCount(), 2u);
    // Batches are considered as wholes: two instead of seven items.
    EXPECT_EQ(renderer_->Stats().itemsConsidered, 2);
    int differing = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 80; ++x)
            differing += std::abs(Brightness(loose.At(x, y)) - Brightness(batched.At(x, y))) > 6;
    }
    // Allows a few of the 4800 pixels to differ, as merged vertices may round differently along
    // edges.
    EXPECT_LE(differing, 8) << "pixels that differ between loose and merged static items";
}

TEST_F(RenderTest, WideStaticGroundIsCutIntoTilesLitOnlyWhereLampsReach) {
    // A 60 m lawn, wider than a region, seen from above at night with one lamp over its -x side. Its
    // plainer copy, of no use to an item so wide, does not keep it from being cut.
    ShapeDesc lawn = Shape(ShapeKind::Box, {60, 0.2f, 60});
    lawn.color = Color{0.4f, 0.6f, 0.3f, 1};
    lawn.bevel = 0.02f;
    std::vector<DrawItem> items{Item(Model({lawn}), {0, -0.1f, 0})};
    // Given a coarse mesh like the items that stay unmerged in the test above; here the width must
    // outweigh it.
    items[0].coarseMesh = Box({60, 0.2f, 60}, lawn.color);
    // From 40 m up, a 60 degree view shows about 23 m either side, so the lawn, 30 m either side,
    // fills the picture.
    Camera above = Camera::LookAt({0, 40, -0.01f}, {0, 0, 0}, 60);
    Frame frame = Scene(above, items);
    frame.environment = Environment::Night();
    frame.environment.fogDensity = 0;
    frame.environment.lights = {PointLight{{-12, 1, 0}, {1, 0.8f, 0.5f, 1}, 3, 5}};
    RenderTarget target({96, 96});
    renderer_->Render(frame, target);
    Image loose = target.ReadPixels();

    renderer_->AddStatic(items[0]);
    renderer_->BuildStaticBatches();
    // Only the tiles are left to draw.
    frame.items = {};
    renderer_->Render(frame, target);
    Image cut = target.ReadPixels();
    EXPECT_GT(renderer_->Statics().BatchCount(), 9u) << "tiles of half a region";
    int differing = 0;
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 96; ++x)
            differing += std::abs(Brightness(loose.At(x, y)) - Brightness(cut.At(x, y))) > 6;
    }
    // The lamp must light the tiles it reaches as it lit the whole lawn, with no visible seam
    // between them.
    EXPECT_LE(differing, 8) << "pixels that differ between the whole lawn and its tiles";
    // The pool of light under the lamp, and none on the far side.
    Mat4 toClip = above.Projection(1.0f) * above.view;
    auto at = [&](Vec3 world) {
        Vec4 clip = toClip * Vec4(world, 1);
        Vec2 ndc = Vec2(clip) / clip.w;
        return cut.At(static_cast<int>((ndc.x * 0.5f + 0.5f) * 96),
                      static_cast<int>((0.5f - ndc.y * 0.5f) * 96));
    };
    // Both places are 12 m from the middle, one under the lamp and one 24 m away from it.
    EXPECT_GT(Brightness(at({-12, 0, 0})), Brightness(at({12, 0, 0})) + 60);
}

TEST_F(RenderTest, WindowPictureIsUprightAtAnyRenderScale) {
    DrawItem ground = Item(Box({400, 0.2f, 400}, {0.2f, 0.5f, 0.1f, 1}), {0, -0.1f, 0});
    Frame frame = Scene(Camera::LookAt({0, 2, 0}, {0, 1.5f, 10}), std::span(&ground, 1));
    for (float scale : {0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        // Changes the size drawn at, not the size of the window's picture, which must stay the
        // same at every scale.
        renderer_->SetRenderScale(scale);
        renderer_->Render(frame);
        Image picture = window_->ReadPixels();
        ASSERT_EQ(picture.Size(), window_->DrawableSize());
        // Two rows near the top and bottom edges of the 120. If scaling turned the picture over,
        // grass and sky would change places.
        glm::u8vec4 top = picture.At(80, 2), bottom = picture.At(80, 117);
        EXPECT_GT(top.z, top.y) << "sky at the top";
        EXPECT_GT(bottom.y, bottom.z) << "grass at the bottom";
    }
    // TearDown clears only static items, so the shared renderer's scale is put back here for later
    // tests.
    renderer_->SetRenderScale(1.0f);
}

}  // namespace
