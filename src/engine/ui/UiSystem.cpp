/*
 * Flattens the scene objects under the active canvases into `nodes_`, a depth-first list where a
 * parent comes before its children and each node records where its subtree ends. Painting walks
 * that list forwards and hit testing walks it backwards, so the topmost element is found first.
 * Input enters through Filter, which turns positions into drawable pixels and drives the press,
 * drag, hover and focus state. Widget callbacks go out through Dispatch, which marks the layout
 * stale because a callback may change the scene. Indices into `nodes_` hold only until the next
 * Layout.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/ModelPicture.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiPointerArea.h"
#include "engine/ui/UiPopIn.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTextField.h"
#include "engine/ui/UiWorldAnchor.h"

namespace engine::ui {

namespace {

UiSystem* g_current = nullptr;

/// Pixels a pressed pointer moves before it counts as dragging: a share of the screen, at least 8.
float DragThreshold(IVec2 screen) {
    // On a 1920x1080 screen this gives 12.96 pixels; on 800x600 the share is 7.2, so the floor of
    // 8 applies.
    return std::max(8.0f, 0.012f * static_cast<float>(std::min(screen.x, screen.y)));
}

}  // namespace

// One scene object as last laid out, with alpha, clip and transform already combined with those of
// its ancestors, so painting and hit testing need not climb the tree.
struct UiSystem::Node {
    Ref<SceneObject> object;
    SceneObject* raw = nullptr;  ///< Valid until the world changes; checked against `object`.
    Ref<UiRect> rect;
    std::vector<Ref<UiWidget>> widgets;
    // -1 for a direct child of a canvas, which ends each upward walk.
    int parent = -1;
    size_t end = 0;  ///< One past the last node of the subtree.
    // In canvas units before `xform`; `screen` is the same rectangle in pixels after it.
    Rect area;
    Rect screen;
    // Pixels, inherited from ancestors. A widget that clips narrows the clip of its children, not
    // its own.
    Rect clip;
    Xform xform;
    float alpha = 1;
    float canvasScale = 1;
    bool blocks = true;
    bool opaque = false;
    bool paintsOver = false;
};

// One mouse or finger press that landed on the interface. It exists from PointerDown until
// PointerUp or CancelPointers, so finding one by id means the interface holds that pointer.
struct UiSystem::Pointer {
    int64_t id = kMousePointer;
    Vec2 position{0};
    Vec2 pressPosition{0};
    Ref<UiWidget> press;
    Ref<UiWidget> drag;
    // A widget that wants the drag but gets it only once the pointer passes the threshold.
    Ref<UiWidget> dragCandidate;
    bool dragging = false;
    bool moved = false;  ///< Went past the drag threshold: no click.
    // While true, this pointer accounts for one count in `press->pressed_`; whoever changes one
    // must change the other.
    bool over = false;
};

UiSystem::UiSystem(Input& input, render::Window* window)
    : input_(input),
      window_(window),
      fonts_(std::make_unique<Fonts>(FRANGIPANI_FONT_TEXT, FRANGIPANI_FONT_ICONS)) {
    g_current = this;
}

UiSystem::~UiSystem() {
    // A system created later may have taken over as current, and its pointer must survive this
    // destructor.
    if (g_current == this) g_current = nullptr;
}

UiSystem* UiSystem::Current() {
    return g_current;
}

void UiSystem::Add(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
    dirty_ = true;
}

void UiSystem::Remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
    dirty_ = true;
}

IVec2 UiSystem::ScreenPixels() const {
    IVec2 pixels = window_ ? window_->DrawableSize() : input_.WindowSize();
    // At least 1 by 1, so a window with no area still yields a usable size for scaling.
    return glm::max(pixels, IVec2{1});
}

Vec2 UiSystem::ToPixels(Vec2 windowPosition) const {
    if (!window_) return windowPosition;
    IVec2 size = window_->Size(), drawable = window_->DrawableSize();
    if (size.x <= 0 || size.y <= 0) return windowPosition;
    // With an 800x600 window drawn at 1600x1200, position (100, 50) becomes (200, 100).
    return windowPosition * Vec2(drawable) / Vec2(size);
}

void UiSystem::BeginFrame() {
    dirty_ = true;
    UiTextField* field = focus_.Get();
    // A reference that is set but resolves to nothing means the focused field is gone.
    // Focus(nullptr) then still has to run so that text entry stops.
    if (!focus_.IsNull() && (!field || !field->IsActive())) Focus(nullptr);
}

void UiSystem::EnsureLaidOut() {
    IVec2 pixels = ScreenPixels();
    if (dirty_ || laidOutFor_ != pixels) Layout(pixels);
}

void UiSystem::Layout(IVec2 pixels) {
    // Rects not reached by this pass must read as not shown, so all are cleared through the old
    // nodes before those are dropped.
    for (const Node& n : nodes_)
        if (UiRect* r = n.rect.Get()) r->shown_ = false;
    nodes_.clear();
    // Higher `sortOrder` lands later in `nodes_`, hence on top. The stable sort keeps canvases of
    // equal order in their existing sequence.
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    Rect screen{{0, 0}, Vec2(pixels)};
    // Walks a copy, so the loop stays valid if `canvases_` changes meanwhile.
    for (Canvas* canvas : std::vector<Canvas*>(canvases_)) {
        if (!canvas->IsActive()) continue;
        float scale = canvas->ScaleFor(pixels);
        canvas->scale_ = scale;
        // 1920x1080 pixels at scale 1.5 give a canvas of 1280x720 units.
        canvas->size_ = Vec2(pixels) / scale;
        context_ = {fonts_.get(), &Theme::Current(), scale};
        Rect area{{0, 0}, canvas->size_};
        for (SceneObject* child : canvas->Object().Children())
            Visit(*child, area, Xform{Vec2{scale}, Vec2{0}}, -1, screen, 1, true, true, nullptr, scale);
    }
    dirty_ = false;
    laidOutFor_ = pixels;
}

// Appends the object's node, then visits its children, passing down the combined transform, clip,
// alpha and flags. Returning early leaves out the whole subtree, which then can be neither painted
// nor hit.
void UiSystem::Visit(SceneObject& object, const Rect& parentArea, Xform xform, int parent, Rect clip,
                     float alpha, bool interactable, bool blocks, const Rect* placed, float canvasScale) {
    if (!object.ActiveInHierarchy()) return;
    UiRect* rect = object.GetComponent<UiRect>();
    // A place chosen by the parent's layout or scroll view wins over the object's own rect; an
    // object with neither fills its parent's area.
    Rect area = placed ? *placed : rect ? rect->PlaceIn(parentArea, context_) : parentArea;
    Vec2 pivot = rect ? rect->Pivot() : Vec2{0.5f};
    if (auto* anchor = object.GetComponent<UiWorldAnchor>(); anchor && anchor->IsActive()) {
        Vec2 pixels;
        if (!anchor->Project(pixels)) return;
        // Projected pixels are taken back into the parent's units, so `screenOffset` is in those
        // units and scales with the canvas.
        Vec2 at = xform.Invert(pixels) + anchor->screenOffset;
        // Puts the pivot on the anchor point: a 100x20 area with pivot (0.5, 0.5) at (300, 200)
        // starts at (250, 190).
        area = Rect::FromSize(at - area.Size() * pivot, area.Size());
        blocks = false;
    }
    if (auto* group = object.GetComponent<UiCanvasGroup>(); group && group->IsActive()) {
        // Group alphas multiply down the tree, so 0.5 inside 0.5 gives 0.25. The two flags can
        // only be switched off on the way down: a child group cannot re-enable what an ancestor
        // disabled.
        alpha *= group->alpha;
        interactable = interactable && group->interactable;
        blocks = blocks && group->blocksPointer;
    }
    if (auto* pop = object.GetComponent<UiPopIn>(); pop && pop->IsActive()) alpha *= pop->Alpha();

    Node node;
    node.object = object.Self();
    node.raw = &object;
    node.rect = Ref<UiRect>(rect);
    node.parent = parent;
    node.canvasScale = canvasScale;
    Vec2 scale = Vec2(object.LocalScale());
    bool clips = false;
    UiScrollView* scroll = nullptr;
    for (const auto& component : object.Components()) {
        auto* widget = detail::ComponentAs<UiWidget>(component.get());
        if (!widget || !widget->IsActive()) continue;
        node.widgets.emplace_back(widget);
        // Stored before the widget is asked for its look, which may depend on whether it can
        // interact; UiSlider returns 0.6 alpha when it cannot.
        widget->groupInteractable_ = interactable;
        scale *= widget->VisualScale();
        // The product is also handed to the children, so a dimmed widget dims its contents.
        alpha *= widget->VisualAlpha();
        node.opaque = node.opaque || widget->Opaque() || widget->Interactive();
        clips = clips || widget->Clips();
        if (!scroll) scroll = detail::ComponentAs<UiScrollView>(widget);
    }
    node.paintsOver = !node.widgets.empty();
    // Scaling about the pivot keeps that point in place while the element and its children grow or
    // shrink around it.
    if (scale != Vec2{1}) xform = xform.ScaledAbout(area.At(pivot), scale);
    node.area = area;
    node.xform = xform;
    node.screen = xform.Apply(area);
    node.clip = clip;
    node.alpha = alpha;
    // The rect's own flag affects this node alone, while `blocks` from groups and anchors carries
    // on to the children.
    node.blocks = blocks && (!rect || rect->blocksPointer);
    if (rect) {
        rect->area_ = area;
        rect->screen_ = node.screen;
        rect->xform_ = xform;
        rect->shown_ = true;
    }
    // The node is addressed by index from here on, because visiting children grows `nodes_` and
    // may move its elements.
    int index = static_cast<int>(nodes_.size());
    nodes_.push_back(std::move(node));

    Rect childClip = clips ? clip.Intersect(nodes_[index].screen) : clip;
    std::vector<UiRect*> laidOut;
    std::vector<Rect> places;
    if (auto* layout = object.GetComponent<UiLayout>(); layout && layout->IsActive()) {
        laidOut = LaidOutChildren(object);
        // `places` runs parallel to `laidOut`: the child's position in one is its index in the
        // other.
        places = layout->Place(area, laidOut, context_);
    }
    for (SceneObject* child : std::vector<SceneObject*>(object.Children())) {
        UiRect* childRect = child->GetComponent<UiRect>();
        const Rect* childPlace = nullptr;
        Rect moved;
        if (auto it = std::find(laidOut.begin(), laidOut.end(), childRect); childRect && it != laidOut.end())
            childPlace = &places[static_cast<size_t>(it - laidOut.begin())];
        if (scroll && childRect && scroll->content.Get() == childRect && child->ActiveInHierarchy()) {
            moved = childPlace ? *childPlace : childRect->PlaceIn(area, context_);
            // The scroll view learns the view and content sizes before its position is read, so
            // the position can take the current sizes into account.
            scroll->SetExtents(area.Size(), moved.Size());
            Vec2 position = scroll->Position();
            // The content starts at the top of the view and moves up as the view scrolls down.
            moved = moved.Moved({-position.x, position.y});
            // Points at the local `moved`, which outlives the Visit call below.
            childPlace = &moved;
        }
        Visit(*child, area, xform, index, childClip, alpha, interactable, blocks, childPlace, canvasScale);
    }
    // Known only after all descendants are appended: a node at index 3 with four descendants gets
    // 8.
    nodes_[static_cast<size_t>(index)].end = nodes_.size();
}

// Returns the last node in paint order that takes the pointer at this point, or -1. Since children
// follow their parent, a child wins over the element it sits on. Nodes that are not opaque or do
// not block are passed over, letting the pointer reach what lies beneath. `excludeRoot` skips a
// whole subtree.
int UiSystem::HitIndex(Vec2 pixels, int excludeRoot) const {
    for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
        if (excludeRoot >= 0 && Inside(i, excludeRoot)) continue;
        const Node& n = nodes_[static_cast<size_t>(i)];
        if (!n.opaque || !n.blocks || !n.clip.Contains(pixels) || !n.screen.Contains(pixels)) continue;
        // The object may have been destroyed since the layout.
        if (!n.object.Get()) continue;
        return i;
    }
    return -1;
}

// The ancestor counts as inside itself: with index 3 and end 8, nodes 3 to 7 qualify.
bool UiSystem::Inside(int node, int ancestor) const {
    return node >= ancestor && static_cast<size_t>(node) < nodes_[static_cast<size_t>(ancestor)].end;
}

int UiSystem::NodeOf(const SceneObject* object) const {
    // The raw address is a quick first test; the reference confirms it, since a new object could
    // occupy the address of a destroyed one.
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].raw == object && nodes_[i].object.Get() == object) return static_cast<int>(i);
    return -1;
}

// Searches the node itself, then each parent, so the nearest active match wins. Whether the widget
// can interact is left to the caller.
UiWidget* UiSystem::FindUp(int node, bool (*wanted)(const UiWidget&)) const {
    for (int i = node; i >= 0; i = nodes_[static_cast<size_t>(i)].parent)
        for (const Ref<UiWidget>& w : nodes_[static_cast<size_t>(i)].widgets)
            if (UiWidget* widget = w.Get(); widget && widget->IsActive() && wanted(*widget)) return widget;
    return nullptr;
}

UiSystem::Pointer* UiSystem::FindPointer(int64_t id) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
    return it == pointers_.end() ? nullptr : &*it;
}

void UiSystem::Dispatch(UiWidget& widget, const char* what, const std::function<void()>& call) {
    if (World::HasCurrent())
        World::Current().Guard(widget, what, call);
    else
        call();
    dirty_ = true;
}

namespace {
UiPointer Told(int64_t id, Vec2 position, Vec2 delta, Vec2 pressPosition) {
    return UiPointer{id, position, delta, pressPosition};
}
}  // namespace

// Returns true whenever something stops the pointer, even if no widget there reacts to presses.
bool UiSystem::PointerDown(int64_t id, Vec2 pixels) {
    EnsureLaidOut();
    int hit = HitIndex(pixels);
    if (hit < 0) return false;
    Pointer pointer;
    pointer.id = id;
    pointer.position = pointer.pressPosition = pixels;
    UiWidget* press = FindUp(hit, [](const UiWidget& w) { return w.Interactive(); });
    UiWidget* dragger = FindUp(hit, [](const UiWidget& w) { return w.Drags() != DragMode::None; });
    // A disabled widget still ends the search: the press is dropped instead of going to an enabled
    // ancestor.
    if (press && !press->CanInteract()) press = nullptr;
    if (dragger && !dragger->CanInteract()) dragger = nullptr;
    // Pressing anything but the focused field takes its focus away before the pressed widget hears
    // of the press.
    if (UiTextField* field = focus_.Get(); field && field != press) Focus(nullptr);
    UiPointer told = Told(id, pixels, Vec2{0}, pixels);
    if (press) {
        pointer.press = Ref<UiWidget>(press);
        pointer.over = true;
        ++press->pressed_;
    }
    // A widget such as UiSlider, which drags at press, starts now without waiting for the
    // threshold; it gets PointerDown and then BeginDrag.
    if (dragger && dragger->Drags() == DragMode::AtPress) {
        pointer.drag = Ref<UiWidget>(dragger);
        pointer.dragging = true;
    } else if (dragger) {
        pointer.dragCandidate = Ref<UiWidget>(dragger);
    }
    // Recorded before the callbacks run. The code below uses the local copy, since a callback
    // might alter `pointers_`.
    pointers_.push_back(pointer);
    if (press) Dispatch(*press, "PointerDown", [&] { press->PointerDown(told); });
    if (UiWidget* d = pointer.drag.Get()) Dispatch(*d, "BeginDrag", [&] { d->BeginDrag(told); });
    return true;
}

void UiSystem::PointerMove(int64_t id, Vec2 pixels) {
    Pointer* pointer = FindPointer(id);
    if (!pointer) return;
    Vec2 delta = pixels - pointer->position;
    pointer->position = pixels;
    // Measured from the press position and never reset during the press, so coming back to the
    // start does not undo it.
    if (glm::distance(pixels, pointer->pressPosition) > DragThreshold(ScreenPixels())) pointer->moved = true;
    // The callbacks below work from this copy, as `pointer` may no longer be valid once one has
    // run.
    Pointer state = *pointer;
    if (!state.dragging && pointer->moved) {
        if (UiWidget* candidate = state.dragCandidate.Get()) {
            pointer->dragging = true;
            pointer->drag = state.dragCandidate;
            UiWidget* press = state.press.Get();
            // The drag belongs to another widget, such as a scrolling parent of a pressed button.
            // The pressed widget is released with `over` false and forgotten, so it gets no Click
            // later.
            if (press && press != candidate) {
                if (pointer->over) --press->pressed_;
                pointer->press = {};
                pointer->over = false;
                UiPointer told = Told(id, pixels, delta, state.pressPosition);
                Dispatch(*press, "PointerUp", [&] { press->PointerUp(told, false); });
            }
            // The first delta covers the whole way from the press. With a threshold of 8, a press
            // at x = 100 moved to 105 and then 115 starts with 15, not 10, so nothing travelled is
            // lost.
            UiPointer begin = Told(id, pixels, pixels - state.pressPosition, state.pressPosition);
            Dispatch(*candidate, "BeginDrag", [&] { candidate->BeginDrag(begin); });
            Dispatch(*candidate, "Drag", [&] { candidate->Drag(begin); });
            return;
        }
    }
    if (state.dragging) {
        if (UiWidget* d = state.drag.Get()) {
            UiPointer told = Told(id, pixels, delta, state.pressPosition);
            Dispatch(*d, "Drag", [&] { d->Drag(told); });
        }
    }
    // Looked up again because the Drag callback may have changed the list.
    pointer = FindPointer(id);
    if (!pointer) return;
    if (UiWidget* press = pointer->press.Get()) {
        EnsureLaidOut();
        int at = HitIndex(pixels), own = NodeOf(&press->Object());
        // True when the topmost element here is the pressed one or lies within it; another element
        // covering it counts as leaving.
        bool over = at >= 0 && own >= 0 && Inside(at, own);
        if (over != pointer->over) {
            // `pressed_` is a count and not a flag, so two fingers on one widget are released
            // independently.
            press->pressed_ += over ? 1 : -1;
            pointer->over = over;
        }
    }
}

void UiSystem::PointerUp(int64_t id, Vec2 pixels) {
    // Applies the release position as a last move first, so the threshold, the drag and `over` are
    // current.
    PointerMove(id, pixels);
    Pointer* found = FindPointer(id);
    if (!found) return;
    Pointer pointer = *found;
    // Removed before any callback, so the pointer no longer counts as held while handlers run.
    std::erase_if(pointers_, [id](const Pointer& p) { return p.id == id; });
    UiPointer told = Told(id, pixels, Vec2{0}, pointer.pressPosition);
    if (UiWidget* d = pointer.drag.Get(); d && pointer.dragging) {
        Dispatch(*d, "EndDrag", [&] { d->EndDrag(told); });
        // Only pointer areas can be dropped, and only after a movement past the threshold.
        if (dynamic_cast<UiPointerArea*>(d) && pointer.moved) {
            EnsureLaidOut();
            int carried = NodeOf(&d->Object());
            // The carried element usually lies under the pointer, so its subtree is skipped to
            // find what is beneath.
            int at = HitIndex(pixels, carried);
            Ref<SceneObject> dropped = d->Object().Self();
            // The nearest active drop target at or above the hit node receives the object, and the
            // search stops there.
            for (int i = at; i >= 0; i = nodes_[static_cast<size_t>(i)].parent) {
                SceneObject* object = nodes_[static_cast<size_t>(i)].object.Get();
                UiDropTarget* target = object ? object->GetComponent<UiDropTarget>() : nullptr;
                if (target && target->IsActive()) {
                    World::Current().Guard(*target, "OnDrop", [&] { target->OnDrop.Raise(dropped); });
                    dirty_ = true;
                    break;
                }
            }
        }
    }
    if (UiWidget* press = pointer.press.Get()) {
        if (pointer.over) --press->pressed_;
        // Passing the threshold rules out a click only if a drag was also running. A drag that
        // began at press but barely moved still clicks.
        bool click = pointer.over && !(pointer.dragging && pointer.moved);
        Dispatch(*press, "PointerUp", [&] { press->PointerUp(told, pointer.over); });
        // Asked again because the PointerUp handler may have disabled the widget.
        if (click && press->CanInteract()) Dispatch(*press, "Click", [&] { press->Click(told); });
    }
}

void UiSystem::CancelPointers() {
    // The list is emptied before the callbacks. Drags end and presses are released as if outside,
    // so neither a Click nor a drop results.
    std::vector<Pointer> pointers = std::move(pointers_);
    pointers_.clear();
    for (const Pointer& pointer : pointers) {
        UiPointer told = Told(pointer.id, pointer.position, Vec2{0}, pointer.pressPosition);
        if (UiWidget* d = pointer.drag.Get(); d && pointer.dragging)
            Dispatch(*d, "EndDrag", [&] { d->EndDrag(told); });
        if (UiWidget* press = pointer.press.Get()) {
            if (pointer.over) --press->pressed_;
            Dispatch(*press, "PointerUp", [&] { press->PointerUp(told, false); });
        }
    }
    heldButtons_.clear();
}

bool UiSystem::Wheel(Vec2 steps) {
    EnsureLaidOut();
    int hit = HitIndex(mouse_);
    if (hit < 0) return false;
    // Offers the wheel to each widget from the hit node upwards until one uses it, so an inner
    // view that declines passes it to an outer one. The wheel is consumed even if none does.
    for (int i = hit; i >= 0; i = nodes_[static_cast<size_t>(i)].parent)
        for (const Ref<UiWidget>& w : nodes_[static_cast<size_t>(i)].widgets)
            if (UiWidget* widget = w.Get(); widget && widget->IsActive() && widget->CanInteract()) {
                bool used = false;
                Dispatch(*widget, "Scroll", [&] { used = widget->Scroll(steps); });
                if (used) return true;
            }
    return true;
}

bool UiSystem::Key(const InputEvent& event) {
    UiTextField* field = focus_.Get();
    if (!field || !field->IsActive()) return false;
    if (event.type != InputEventType::KeyDown) {
        Dispatch(*field, "Type", [&] { field->Type(event.text); });
        return true;
    }
    Dispatch(*field, "Key", [&] { field->Key(event.name); });
    // Escape lets go of the field and still reaches the game, so the same press closes what holds it.
    return event.name != "Escape";
}

UiTextField* UiSystem::FocusedField() const {
    return focus_.Get();
}

void UiSystem::Focus(UiTextField* field) {
    UiTextField* old = focus_.Get();
    // With both pointers null, the reference may still name a destroyed field; that case must go
    // on to stop text entry.
    if (old == field && (field || focus_.IsNull())) return;
    // Set before either callback, so a handler asking for FocusedField sees the new field.
    focus_ = Ref<UiTextField>(field);
    if (old) Dispatch(*old, "FocusChanged", [&] { old->FocusChanged(false); });
    if (field) {
        Dispatch(*field, "FocusChanged", [&] { field->FocusChanged(true); });
        input_.StartTextEntry();
    } else {
        focus_.Reset();
        input_.StopTextEntry();
    }
}

void UiSystem::UpdateHover() {
    UiWidget* hovered = nullptr;
    mouseOver_ = false;
    // `mouse_` starts at -1, so nothing is hovered until a mouse position has arrived.
    if (!input_.IsCursorLocked() && mouse_.x >= 0) {
        EnsureLaidOut();
        int hit = HitIndex(mouse_);
        // Any element that stops the pointer sets this, whereas `hovered` needs an interactive
        // widget on it or above it.
        mouseOver_ = hit >= 0;
        if (hit >= 0) hovered = FindUp(hit, [](const UiWidget& w) { return w.Interactive(); });
    }
    UiWidget* old = hover_.Get();
    if (old == hovered) return;
    if (old) old->hovered_ = false;
    if (hovered) hovered->hovered_ = true;
    hover_ = Ref<UiWidget>(hovered);
}

std::optional<InputEvent> UiSystem::Filter(const InputEvent& event) {
    std::optional<World::DestructionHold> hold;
    // Held for the whole event, because the handlers keep raw widget pointers across several
    // callbacks, such as PointerUp followed by Click.
    if (World::HasCurrent()) hold.emplace(World::Current());
    bool locked = input_.IsCursorLocked();
    switch (event.type) {
        case InputEventType::MouseMove: {
            if (locked) return event;
            mouse_ = ToPixels(event.position);
            PointerMove(kMousePointer, mouse_);
            UpdateHover();
            if (!FindPointer(kMousePointer)) return event;
            InputEvent still = event;
            // The game still learns the position but sees no motion, so dragging a slider does not
            // also turn its view.
            still.delta = {};
            return still;
        }
        case InputEventType::MouseButtonDown: {
            if (locked) return event;
            mouse_ = ToPixels(event.position);
            EnsureLaidOut();
            if (HitIndex(mouse_) < 0) {
                if (event.name == "Left") Focus(nullptr);
                return event;
            }
            // Every button is recorded so its release can be matched, though only the left one
            // presses widgets.
            heldButtons_.push_back(event.name);
            if (event.name == "Left") PointerDown(kMousePointer, mouse_);
            UpdateHover();
            return std::nullopt;
        }
        case InputEventType::MouseButtonUp: {
            auto it = std::find(heldButtons_.begin(), heldButtons_.end(), event.name);
            // A release follows its press: if the game got the press, it gets the release too,
            // even over the interface. The cursor lock is not checked here, so a press taken
            // earlier is still finished.
            if (it == heldButtons_.end()) return event;
            heldButtons_.erase(it);
            mouse_ = ToPixels(event.position);
            if (event.name == "Left") PointerUp(kMousePointer, mouse_);
            UpdateHover();
            return std::nullopt;
        }
        case InputEventType::Wheel:
            if (!locked && Wheel(event.delta)) return std::nullopt;
            return event;
        case InputEventType::FingerDown:
            if (PointerDown(event.finger, ToPixels(event.position))) return std::nullopt;
            Focus(nullptr);
            return event;
        case InputEventType::FingerMove:
            if (!FindPointer(event.finger)) return event;
            PointerMove(event.finger, ToPixels(event.position));
            return std::nullopt;
        case InputEventType::FingerUp:
            if (!FindPointer(event.finger)) return event;
            PointerUp(event.finger, ToPixels(event.position));
            return std::nullopt;
        case InputEventType::KeyDown:
        case InputEventType::Text:
            if (Key(event)) return std::nullopt;
            return event;
        case InputEventType::FocusLost:
            CancelPointers();
            return event;
        default:
            return event;
    }
}

bool UiSystem::PointerOverInterface() const {
    return mouseOver_ || std::any_of(pointers_.begin(), pointers_.end(),
                                     [](const Pointer& p) { return p.id == kMousePointer; });
}

bool UiSystem::FingerTaken(int64_t finger) const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [finger](const Pointer& p) { return p.id == finger; });
}

SceneObject* UiSystem::ElementAt(Vec2 screen) {
    EnsureLaidOut();
    int hit = HitIndex(screen);
    return hit >= 0 ? nodes_[static_cast<size_t>(hit)].object.Get() : nullptr;
}

bool UiSystem::Locate(const SceneObject& object, Vec2& screen, std::string& reason) {
    if (!object.ActiveInHierarchy()) {
        reason = "is hidden";
        return false;
    }
    // Always lays out afresh, since the scene may have changed without `dirty_` being set.
    Layout(ScreenPixels());
    int index = NodeOf(&object);
    if (index < 0) {
        reason = "is not shown on any canvas";
        return false;
    }
    const Node& node = nodes_[static_cast<size_t>(index)];
    if (node.alpha <= 0.02f) {
        reason = "is hidden (transparent)";
        return false;
    }
    screen = node.screen.Center();
    Rect view{{0, 0}, Vec2(ScreenPixels())};
    // Only the centre is tested; an element partly in view fails if its centre is cut off.
    if (!node.clip.Intersect(view).Contains(screen)) {
        reason = "is off screen or scrolled out of view";
        return false;
    }
    int hit = HitIndex(screen);
    // A hit on a descendant or an ancestor is accepted: a label that lets the pointer through
    // yields the button around it.
    if (hit >= 0 && !Inside(hit, index) && !Inside(index, hit)) {
        SceneObject* cover = nodes_[static_cast<size_t>(hit)].object.Get();
        reason = "is covered by " + (cover ? cover->Path() : std::string("another element"));
        return false;
    }
    if (hit < 0 && node.opaque) {
        // It is drawn, but a group above it lets the pointer through: a click would miss it.
        reason = "does not take the pointer";
        return false;
    }
    return true;
}

render::Renderer* UiSystem::PictureRenderer() {
    if (!window_) return nullptr;
    if (!pictures_) pictures_ = std::make_unique<render::Renderer>(*window_);
    return pictures_.get();
}

void UiSystem::RenderPictures() {
    double time = World::HasCurrent() ? World::Current().time.unscaledTime : 0;
    for (const Node& node : nodes_)
        for (const Ref<UiWidget>& w : node.widgets)
            if (auto* picture = dynamic_cast<ModelPicture*>(w.Get())) {
                render::Renderer* renderer = PictureRenderer();
                if (!renderer) return;
                // Rounded up to whole pixels: an area of 100x50.5 at canvas scale 1.5 gives
                // 150x76. Scaling by the objects themselves is not included.
                IVec2 pixels = IVec2(glm::ceil(node.area.Size() * node.canvasScale));
                picture->Render(pixels, *renderer, time);
            }
}

// Paints the node's widgets, then its subtree, then the widgets' PaintOver on top of the children.
// Returns the index just past the subtree, which is where the next sibling starts.
size_t UiSystem::PaintFrom(size_t index, UiPainter& painter) {
    const Node& node = nodes_[index];
    Rect screen{{0, 0}, Vec2(laidOutFor_)};
    auto begin = [&] {
        if (node.clip == screen)
            renderer_->Unclip();
        else
            renderer_->Clip(node.clip);
        painter.SetElement(node.area, node.xform, node.alpha, node.canvasScale);
    };
    begin();
    for (const Ref<UiWidget>& w : node.widgets)
        if (UiWidget* widget = w.Get()) widget->Paint(painter);
    size_t next = index + 1;
    while (next < node.end) next = PaintFrom(next, painter);
    if (node.paintsOver) {
        // The children have left their own clip and element state behind, so this node's is set
        // again.
        begin();
        for (const Ref<UiWidget>& w : node.widgets)
            if (UiWidget* widget = w.Get()) widget->PaintOver(painter);
    }
    return node.end;
}

void UiSystem::Prepare() {
    if (!window_) return;
    Layout(window_->DrawableSize());
    UpdateHover();
}

// Looks for a single solid element that covers the screen and is not clipped short of it. Several
// elements that cover it only together do not count, so false can be returned for a screen that is
// in fact covered.
bool UiSystem::CoversScreen() const {
    const Rect screen{{0, 0}, Vec2(laidOutFor_)};
    auto covers = [&screen](const Rect& r) {
        return r.min.x <= screen.min.x && r.min.y <= screen.min.y && r.max.x >= screen.max.x &&
               r.max.y >= screen.max.y;
    };
    for (const Node& node : nodes_) {
        if (node.alpha < 1 || !covers(node.screen) || !covers(node.clip)) continue;
        for (const Ref<UiWidget>& w : node.widgets)
            if (const UiWidget* widget = w.Get(); widget && widget->PaintsSolid()) return true;
    }
    return false;
}

void UiSystem::Draw() {
    if (!window_) return;
    Prepare();
    Paint();
}

void UiSystem::Paint() {
    if (!window_) return;
    IVec2 pixels = window_->DrawableSize();
    // Model pictures are rendered before the interface renderer begins its own frame.
    RenderPictures();
    if (!renderer_) {
        renderer_ = std::make_unique<UiRenderer>();
        atlas_ = std::make_unique<GlyphAtlas>();
    }
    UiPainter painter(*renderer_, *atlas_, *fonts_, Theme::Current());
    renderer_->Begin(pixels);
    for (size_t i = 0; i < nodes_.size();) i = PaintFrom(i, painter);
    // Uploaded after the painting that uses the glyphs, and before End receives the texture.
    atlas_->Upload();
    renderer_->End(atlas_->Texture(), atlas_->Size());
    counts_ = renderer_->Counts();
}

}  // namespace engine::ui
