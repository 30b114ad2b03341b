#pragma once
// The interface of a running engine: it lays the canvases out, draws them over the 3D view at full
// resolution, and hears pointer, finger, wheel and key events before the game does. What the interface
// uses never reaches the game's input: a press on an element that stops the pointer, the rest of that
// press, the wheel over such an element, and keys and text while a text field has focus (but Escape,
// which lets go of the field and goes on to the game).
//
//   engine loop:  BeginFrame → Filter(event) for each event, feeding Input what comes back → world
//                 frame → Draw (after the scene) → swap.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiWidget.h"

namespace engine {
class Input;
class World;
namespace render {
class Window;
class Renderer;
}  // namespace render
}  // namespace engine

namespace engine::ui {

struct Fonts;
class GlyphAtlas;
class Canvas;
class UiTextField;
class Theme;

class UiSystem {
public:
    /// Reads the fonts; without a window it lays out and routes input but draws nothing (tests).
    UiSystem(Input& input, render::Window* window);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The running interface, or nullptr.
    static UiSystem* Current();

    /// Starts a frame's input: the layout is brought up to date before the first pointer event.
    void BeginFrame();
    /// Hands an event to the interface first: returns what the game's input should be fed (the event,
    /// or a mouse move without its motion while the interface holds the mouse), or nothing when the
    /// interface used it.
    std::optional<InputEvent> Filter(const InputEvent& event);
    /// Places every element for a screen of `pixels`; Draw does it too.
    void Layout(IVec2 pixels);
    /// Lays out and draws every canvas into the window's back buffer (after the scene, before the swap).
    void Draw();
    /// Lays out and finds what the pointer is over, as Draw does, without drawing.
    void Prepare();
    /// Draws every canvas as Prepare last laid it out.
    void Paint();
    /// As last laid out, an element paints the whole screen at full opacity: nothing drawn before the
    /// interface would be seen.
    bool CoversScreen() const;

    /// The mouse is over an element that stops the pointer, or the interface holds the mouse.
    bool PointerOverInterface() const;
    /// The finger went down on the interface; its events do not reach the game.
    bool FingerTaken(int64_t finger) const;
    /// The text field being typed into, or nullptr.
    UiTextField* FocusedField() const;
    void Focus(UiTextField* field);

    /// Where a click on `object` lands: the centre of its rectangle. False with the reason when the
    /// element is hidden, off screen or covered by another.
    bool Locate(const SceneObject& object, Vec2& screen, std::string& reason);
    /// The topmost element that stops the pointer at a screen point, or nullptr.
    SceneObject* ElementAt(Vec2 screen);

    const DrawCounts& Counts() const { return counts_; }
    Input& GetInput() { return input_; }
    const Fonts& GetFonts() const { return *fonts_; }
    /// The renderer that draws model pictures (its own, so the scene's static world stays out).
    render::Renderer* PictureRenderer();

    // Registration by canvases while they are active.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

private:
    struct Node;
    struct Pointer;

    IVec2 ScreenPixels() const;
    Vec2 ToPixels(Vec2 windowPosition) const;
    void EnsureLaidOut();
    void Visit(SceneObject& object, const Rect& parentArea, Xform xform, int parent, Rect clip, float alpha,
               bool interactable, bool blocks, const Rect* placed, float canvasScale);
    int HitIndex(Vec2 pixels, int excludeRoot = -1) const;
    int NodeOf(const SceneObject* object) const;
    UiWidget* FindUp(int node, bool (*wanted)(const UiWidget&)) const;
    bool Inside(int node, int ancestor) const;

    bool PointerDown(int64_t id, Vec2 pixels);
    void PointerMove(int64_t id, Vec2 pixels);
    void PointerUp(int64_t id, Vec2 pixels);
    void CancelPointers();
    bool Wheel(Vec2 steps);
    bool Key(const InputEvent& event);
    void UpdateHover();
    Pointer* FindPointer(int64_t id);
    void Dispatch(UiWidget& widget, const char* what, const std::function<void()>& call);
    size_t PaintFrom(size_t index, class UiPainter& painter);
    void RenderPictures();

    Input& input_;
    render::Window* window_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::unique_ptr<UiRenderer> renderer_;
    std::unique_ptr<render::Renderer> pictures_;
    std::vector<Canvas*> canvases_;
    LayoutContext context_;
    std::vector<Node> nodes_;
    std::vector<Pointer> pointers_;
    std::vector<std::string> heldButtons_;  ///< Mouse buttons whose press the interface took.
    Ref<UiWidget> hover_;
    Ref<UiTextField> focus_;
    Vec2 mouse_{-1};
    bool mouseOver_ = false;
    bool dirty_ = true;
    IVec2 laidOutFor_{0};
    DrawCounts counts_;
};

}  // namespace engine::ui
