/*
 * Owns a tree of scene objects and carries their components from creation through per-frame hooks
 * to destruction. Objects and components are named by index and generation handles into slot
 * tables, so a stale handle resolves to null. Frame advances the clock, starts waiting components,
 * runs physics, hooks, routines and drawing, then destroys what was queued. Changes of activity or
 * of the enabled flag end in GoLive and GoDead, which keep hook lists and routines in step with
 * live_. While inFrame_ is set or holds_ is above zero, requested destruction and scene loads
 * wait, so pointers used by running hooks stay valid.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/CopyContext.h"

namespace engine {
namespace {
World* g_current = nullptr;
// Upper bound on simulated fixed steps in a frame; Frame discards the time beyond it.
constexpr int kMaxFixedStepsPerFrame = 8;

/// Every world alive, oldest first; the newest becomes current when the current one ends.
std::vector<World*>& Alive() {
    static std::vector<World*> worlds;
    return worlds;
}
}  // namespace

namespace detail {
// Handles carry an index and a generation but no world, so they are looked up in whichever world
// is current.
SceneObject* ResolveObject(RefId id) {
    return g_current ? g_current->ResolveObject(id) : nullptr;
}
Component* ResolveComponent(RefId id) {
    return g_current ? g_current->ResolveComponent(id) : nullptr;
}
void ThrowMissing(const char* what) {
    throw MissingReference(std::string("missing reference to ") + what);
}
}  // namespace detail

// A new world takes over as current at once. Serials start at 1 and are not reused within the
// process.
World::World(uint64_t seed) : random(seed) {
    static uint64_t lastSerial = 0;
    serial_ = ++lastSerial;
    Alive().push_back(this);
    g_current = this;
}

// Tears down scene roots first, persistent ones included, then prototypes, then whatever the
// destroy hooks queued meanwhile. The world leaves the list of living worlds last, so hooks still
// find it there.
World::~World() {
    ++holds_;  // what destroy hooks ask for from here on joins the queue
    DestroyRoots(false);
    // Handles are collected first because DestroyNow removes entries from prototypes_ while it
    // works.
    std::vector<RefId> prototypes;
    for (SceneObject* proto : prototypes_) prototypes.push_back(proto->id_);
    for (RefId id : prototypes)
        if (SceneObject* proto = ResolveObject(id)) DestroyNow(*proto);
    FlushDestroyed();
    routines_.clear();
    std::erase(Alive(), this);
    if (g_current == this) g_current = Alive().empty() ? nullptr : Alive().back();
}

World& World::Current() {
    if (!g_current) throw EngineError("no world exists");
    return *g_current;
}
bool World::HasCurrent() {
    return g_current != nullptr;
}

// ---- slots ----------------------------------------------------------------------------------------

RefId World::AllocObject(SceneObject* object) {
    uint32_t index;
    if (!freeObjects_.empty()) {
        index = freeObjects_.back();
        freeObjects_.pop_back();
    } else {
        index = static_cast<uint32_t>(objectSlots_.size());
        objectSlots_.push_back({});
        owned_.emplace_back();
    }
    // The generation is not changed on reuse; it was already raised when the slot was released. If
    // slot 3 was freed at generation 5, its next holder gets {3, 6} and an old {3, 5} resolves to
    // null.
    objectSlots_[index].item = object;
    return RefId{index, objectSlots_[index].generation};
}

RefId World::AllocComponent(Component* component) {
    uint32_t index;
    if (!freeComponents_.empty()) {
        index = freeComponents_.back();
        freeComponents_.pop_back();
    } else {
        index = static_cast<uint32_t>(componentSlots_.size());
        componentSlots_.push_back({});
    }
    componentSlots_[index].item = component;
    return RefId{index, componentSlots_[index].generation};
}

// Null for an index out of range, for a released slot and for a slot that has since been given to
// another object.
SceneObject* World::ResolveObject(RefId id) const {
    if (id.index >= objectSlots_.size()) return nullptr;
    const auto& slot = objectSlots_[id.index];
    return slot.generation == id.generation ? slot.item : nullptr;
}

Component* World::ResolveComponent(RefId id) const {
    if (id.index >= componentSlots_.size()) return nullptr;
    const auto& slot = componentSlots_[id.index];
    return slot.generation == id.generation ? slot.item : nullptr;
}

// ---- objects ----------------------------------------------------------------------------------------

SceneObject& World::NewObject(std::string name, SceneObject* parent) {
    auto owned = std::unique_ptr<SceneObject>(new SceneObject());
    SceneObject& object = *owned;
    object.world_ = this;
    object.name_ = std::move(name);
    object.id_ = AllocObject(&object);
    // AllocObject grows owned_ together with objectSlots_, so the slot index is valid here as
    // well.
    owned_[object.id_.index] = std::move(owned);
    ++liveObjects_;
    object.parent_ = parent;
    if (parent) {
        parent->children_.push_back(&object);
        // Children inherit the prototype mark, which keeps a whole prototype tree out of activity.
        object.isPrototype_ = parent->isPrototype_;
    } else {
        roots_.push_back(&object);
    }
    return object;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    SceneObject& object = NewObject(std::move(name), parent);
    // Activity can be set directly, without hooks, since the new object has no components yet.
    object.activeInHierarchy_ = !object.isPrototype_ && (!parent || parent->activeInHierarchy_);
    return object;
}

SceneObject& World::CreatePrototype(std::string name) {
    SceneObject& object = NewObject(std::move(name), nullptr);
    MakePrototype(object);
    return object;
}

// Moves a root out of roots_, so path, tag and type searches and scene changes no longer reach it.
// Just this object is marked; children get the mark in NewObject, so call this before adding them.
void World::MakePrototype(SceneObject& root) {
    std::erase(roots_, &root);
    prototypes_.push_back(&root);
    root.isPrototype_ = true;
    root.activeInHierarchy_ = false;
}

SceneObject* World::FindPrototype(const std::string& name) const {
    for (SceneObject* p : prototypes_)
        if (p->name_ == name) return p;
    return nullptr;
}

std::vector<SceneObject*> World::Roots() const {
    return roots_;
}

namespace {
SceneObject* FindByName(SceneObject& object, const std::string& name) {
    if (object.Name() == name) return &object;
    for (SceneObject* child : object.Children())
        if (SceneObject* found = FindByName(*child, name)) return found;
    return nullptr;
}
}  // namespace

namespace {
SceneObject* FindTaggedBelow(const std::vector<SceneObject*>& objects, const std::string& tag) {
    for (SceneObject* object : objects) {
        if (object->tag == tag) return object;
        if (SceneObject* found = FindTaggedBelow(object->Children(), tag)) return found;
    }
    return nullptr;
}
}  // namespace

SceneObject* World::FindWithTag(const std::string& tag) const {
    return FindTaggedBelow(Roots(), tag);
}

// Looks for the first path segment among the roots, then depth-first below them, and resolves the
// remainder from there. For "Gate/Counter" it finds "Gate" and asks that object for "Counter". A
// root wins over a deeper object of the same name.
SceneObject* World::Find(const std::string& path) const {
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    SceneObject* start = nullptr;
    for (SceneObject* root : roots_)
        if (!root->destroying_ && root->name_ == first) {
            start = root;
            break;
        }
    if (!start)
        for (SceneObject* root : roots_)
            if (!root->destroying_ && (start = FindByName(*root, first))) break;
    if (!start) return nullptr;
    return rest.empty() ? start : start->Find(rest);
}

Component* World::FindComponentByType(const TypeInfo& type) const {
    // Pushing in reverse makes the stack pop objects in sibling order, parents before children, so
    // the first match in tree order is returned.
    std::vector<SceneObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        SceneObject* object = stack.back();
        stack.pop_back();
        // Skips the whole subtree, as the children have not been pushed yet. A disabled component
        // on an active object can still be found, because enabled_ is not consulted.
        if (!object->activeInHierarchy_) continue;
        for (const auto& c : object->components_)
            if (!c->destroying_ && c->type_ && c->type_->IsA(type)) return c.get();
        for (auto it = object->children_.rbegin(); it != object->children_.rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

// Moves the object to the end of its new sibling list, or of the roots when parent is null. Its
// activity is then recomputed, so a move below an inactive parent runs the disable hooks.
void World::Reparent(SceneObject& object, SceneObject* parent) {
    auto& from = object.parent_ ? object.parent_->children_ : roots_;
    from.erase(std::remove(from.begin(), from.end(), &object), from.end());
    object.parent_ = parent;
    if (parent)
        parent->children_.push_back(&object);
    else
        roots_.push_back(&object);
    object.dirty_ = false;
    object.MarkDirty();
    RefreshActivity(object, !parent || parent->activeInHierarchy_);
}

// ---- copying ----------------------------------------------------------------------------------------

SceneObject& World::CopyTree(const SceneObject& source, SceneObject* parent, CopyContext& context,
                             bool prototype, const SceneObject* copyRoot) {
    // Whether the copy is a prototype depends on its new parent and the flag passed in, not on the
    // source, so a copy of a prototype can become an ordinary object.
    SceneObject& copy = NewObject(source.name_, parent);
    // Marked before any child is copied, so that the children inherit the mark.
    if (prototype && !parent) MakePrototype(copy);
    // A copy made under its own source is one of the source's children now; it is not copied again.
    if (!copyRoot) copyRoot = &copy;
    copy.tag = source.tag;
    copy.layer = source.layer;
    copy.localPosition_ = source.localPosition_;
    copy.localRotation_ = source.localRotation_;
    copy.localScale_ = source.localScale_;
    copy.activeSelf_ = source.activeSelf_;
    // Records the old and new handle so that RemapAll can later redirect references copied along
    // with the fields.
    context.MapObject(source.id_, copy.id_);
    for (const auto& component : source.components_) {
        if (component->destroying_) continue;
        const TypeInfo& type = *component->type_;
        // The fresh component takes over the enabled flag and the fields, but not created_, live_
        // or started_. It therefore goes through its own creation, enable and start hooks once the
        // copy is activated.
        auto fresh = type.createComponent();
        Component& added = *fresh;
        added.object_ = &copy;
        added.type_ = &type;
        added.enabled_ = component->enabled_;
        added.id_ = AllocComponent(&added);
        copy.components_.push_back(std::move(fresh));
        context.MapComponent(component->id_, added.id_);
        context.CopyFields(type, type.fromComponent(component.get()), type.fromComponent(&added));
    }
    // copyRoot is passed down because the destination parent may lie deep inside the source.
    // Without the test the recursion would reach the new copy and start copying it too.
    for (SceneObject* child : source.children_)
        if (!child->destroying_ && child != copyRoot) CopyTree(*child, &copy, context, false, copyRoot);
    return copy;
}

// Leaves the object inactive so that components can be added without hooks running. A later
// Activate sees the change of state and runs them.
SceneObject& World::BuildObject(std::string name, SceneObject* parent, bool prototype) {
    SceneObject& object = NewObject(std::move(name), parent);
    object.activeInHierarchy_ = false;
    if (prototype && !parent) MakePrototype(object);
    return object;
}

SceneObject& World::CopyUnactivated(const SceneObject& source, SceneObject* parent, bool prototype) {
    CopyContext context;
    SceneObject& copy = CopyTree(source, parent, context, prototype);
    context.RemapAll();
    return copy;
}

SceneObject& World::Instantiate(const SceneObject& source, SceneObject* parent) {
    CopyContext context;
    SceneObject& copy = CopyTree(source, parent, context, false);
    // The handle pairs are complete only after CopyTree returns, and hooks must not see references
    // that are not yet remapped. So the order is copy, remap, activate.
    context.RemapAll();
    if (!parent) copy.isPrototype_ = false;
    Activate(copy);
    return copy;
}

SceneObject& World::Instantiate(const SceneObject& source, Vec3 position, Quat rotation,
                                SceneObject* parent) {
    CopyContext context;
    SceneObject& copy = CopyTree(source, parent, context, false);
    context.RemapAll();
    // Placed before activation, so OnCreate and OnEnable already see the final position and
    // rotation.
    copy.SetPositionAndRotation(position, rotation);
    Activate(copy);
    return copy;
}

// ---- activity and hooks -----------------------------------------------------------------------------

void World::Guard(const Component& where, const char* hook, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::Fault("{} in {}.{}: {}", "exception", where.DebugName(), hook, e.what());
    }
}

void World::Activate(SceneObject& root) {
    Activate(std::vector<SceneObject*>{&root});
}

void World::Activate(const std::vector<SceneObject*>& roots) {
    std::vector<std::pair<SceneObject*, bool>> starts;
    // A root without a parent counts as having an active one above it, unless it is a prototype.
    for (SceneObject* root : roots)
        starts.emplace_back(root, root->parent_ ? root->parent_->activeInHierarchy_ : !root->isPrototype_);
    RefreshActivity(starts);
}

void World::RefreshActivity(SceneObject& root, bool parentActive) {
    RefreshActivity({{&root, parentActive}});
}

void World::RefreshActivity(const std::vector<std::pair<SceneObject*, bool>>& roots) {
    // Two passes over the objects whose activity changes: every creation hook, then every enable or
    // disable hook, so that managers registered on creation are there for everyone's enable step.
    DestructionHold hold(*this);
    std::vector<SceneObject*> turnedOn, turnedOff;
    std::vector<std::pair<SceneObject*, bool>> stack(roots.rbegin(), roots.rend());
    // Walks every descendant, even where nothing changes, and records the objects whose effective
    // activity flips. The flags are all updated before any hook runs, so hooks see the new state
    // of the whole tree.
    while (!stack.empty()) {
        auto [object, above] = stack.back();
        stack.pop_back();
        bool active = above && object->activeSelf_ && !object->isPrototype_;
        if (active != object->activeInHierarchy_) {
            object->activeInHierarchy_ = active;
            (active ? turnedOn : turnedOff).push_back(object);
        }
        for (auto it = object->children_.rbegin(); it != object->children_.rend(); ++it)
            stack.push_back({*it, active});
    }
    for (SceneObject* object : turnedOff)
        for (size_t i = 0; i < object->components_.size(); ++i) {
            Component& c = *object->components_[i];
            if (c.live_) GoDead(c);
        }
    for (SceneObject* object : turnedOn)
        for (size_t i = 0; i < object->components_.size(); ++i) {
            Component& c = *object->components_[i];
            // enabled_ is not asked: a disabled component on an active object still gets OnCreate,
            // and just its enable step waits for SetEnabled.
            if (!c.created_ && !c.destroying_ && !object->destroying_) {
                c.created_ = true;
                Guard(c, "OnCreate", [&] { c.OnCreate(); });
            }
        }
    for (SceneObject* object : turnedOn)
        for (size_t i = 0; i < object->components_.size(); ++i) {
            Component& c = *object->components_[i];
            // Everything is tested again because an OnCreate above may have switched objects off,
            // disabled or queued components, or already brought some live.
            if (object->activeInHierarchy_ && !object->destroying_ && c.enabled_ && !c.live_ &&
                !c.destroying_)
                GoLive(c);
        }
}

// Changes the object's own flag. Below an inactive parent the effective activity stays false, so
// no hook runs until the parent is switched on.
void World::SetActive(SceneObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : !object.isPrototype_;
    RefreshActivity(object, parentActive);
}

void World::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    // On an inactive object the flag is merely stored; RefreshActivity reads it when the object
    // becomes active.
    if (!c.object_->activeInHierarchy_ || c.destroying_) return;
    // Keeps the component alive if one of its own hooks asks for its destruction.
    DestructionHold hold(*this);
    if (enabled && !c.live_ && !c.object_->destroying_) {
        if (!c.created_) {
            c.created_ = true;
            Guard(c, "OnCreate", [&] { c.OnCreate(); });
        }
        GoLive(c);
    } else if (!enabled && c.live_) {
        GoDead(c);
    }
}

void World::OnComponentAdded(Component& c) {
    // The handle is assigned even on an inactive object, so references to the component can be
    // taken before its hooks run.
    c.id_ = AllocComponent(&c);
    if (!c.object_->activeInHierarchy_ || c.object_->destroying_) return;
    DestructionHold hold(*this);
    c.created_ = true;
    Guard(c, "OnCreate", [&] { c.OnCreate(); });
    // OnCreate may have disabled or destroyed the component, switched off its object, or already
    // brought it live through SetEnabled.
    if (c.enabled_ && !c.live_ && !c.destroying_ && !c.object_->destroying_ && c.object_->activeInHierarchy_)
        GoLive(c);
}

void World::GoLive(Component& c) {
    // Set before OnEnable, because StartRoutine refuses a component that is not live.
    c.live_ = true;
    Guard(c, "OnEnable", [&] { c.OnEnable(); });
    // OnEnable may have switched its own component off again.
    if (!c.live_) return;
    // OnStart runs once in a component's life, so one that is enabled again goes straight back to
    // its hook lists. One not yet started joins them after OnStart.
    if (c.started_)
        AddToHooks(c);
    else
        pendingStarts_.push_back(&c);
}

// The component leaves the hook lists and loses its routines and invokes before OnDisable runs. A
// routine started from within OnDisable is refused, since live_ is already false.
void World::GoDead(Component& c) {
    c.live_ = false;
    RemoveFromHooks(c);
    CancelRoutinesOf(c);
    c.invokes_.clear();
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

void World::AddToHooks(Component& c) {
    for (int list = 0; list < 3; ++list) {
        // Bit n of the type's hook mask selects list n: a mask of 5 joins lists 0 and 2, update
        // and late update. The slot test prevents a second entry in the same list.
        if (!(c.type_->hooks & (1u << list)) || c.hookSlot_[list] >= 0) continue;
        c.hookSlot_[list] = static_cast<int>(hooks_[list].items.size());
        hooks_[list].items.push_back(&c);
    }
}

void World::RemoveFromHooks(Component& c) {
    for (int list = 0; list < 3; ++list) {
        if (c.hookSlot_[list] < 0) continue;
        // Leaves a hole instead of erasing, because RunHookList may be walking this list by index.
        // Compact closes the holes afterwards.
        hooks_[list].items[c.hookSlot_[list]] = nullptr;
        hooks_[list].holes = true;
        c.hookSlot_[list] = -1;
    }
}

// Closes the holes in place, keeping the order and updating each stored slot. [A, null, B] becomes
// [A, B], with the slot of B going from 2 to 1.
void World::Compact(int list) {
    HookList& hooks = hooks_[list];
    if (!hooks.holes) return;
    size_t out = 0;
    for (Component* c : hooks.items) {
        if (!c) continue;
        c->hookSlot_[list] = static_cast<int>(out);
        hooks.items[out++] = c;
    }
    hooks.items.resize(out);
    hooks.holes = false;
}

void World::RunHookList(int list, float dt) {
    auto& items = hooks_[list].items;
    // Components that join during the pass land beyond this count and first run in the next pass.
    // One that leaves turns into a null entry and is skipped.
    const size_t count = items.size();
    static constexpr const char* kNames[] = {"OnUpdate", "OnFixedUpdate", "OnLateUpdate"};
    for (size_t i = 0; i < count; ++i) {
        Component* c = items[i];
        if (!c) continue;
        try {
            if (list == 0)
                c->OnUpdate(dt);
            else if (list == 1)
                c->OnFixedUpdate(dt);
            else
                c->OnLateUpdate(dt);
        } catch (const std::exception& e) {
            log::Fault("exception in {}.{}: {}", c->DebugName(), kNames[list], e.what());
        }
    }
    Compact(list);
}

void World::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        std::vector<Component*> batch;
        // Swapped out because OnStart may bring further components live and so append to
        // pendingStarts_. The outer loop starts those in the same call.
        batch.swap(pendingStarts_);
        for (Component* c : batch) {
            // Stale and repeated entries are normal: GoDead does not remove a component from the
            // queue, and enabling it again before its start adds it twice.
            if (!c->live_ || c->started_ || c->destroying_) continue;
            c->started_ = true;
            Guard(*c, "OnStart", [&] { c->OnStart(); });
            if (c->live_) AddToHooks(*c);
        }
    }
}

// ---- routines ---------------------------------------------------------------------------------------

std::shared_ptr<RoutineState> World::StartRoutine(Component& owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return nullptr;
    // An owner that is not live would not pass through GoDead again, which is what cancels
    // routines, so the coroutine is destroyed without running.
    if (!owner.live_) {
        log::Warn("{}: a routine was started while the component is inactive; it does not run",
                  owner.DebugName());
        handle.destroy();
        return nullptr;
    }
    DestructionHold hold(*this);
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    state->owner = &owner;
    handle.promise().state = state.get();
    routines_.push_back(state);
    // Runs the routine up to its first wait at once. The hold above keeps the owner alive if the
    // routine destroys it meanwhile.
    Resume(*state);
    return state;
}

bool World::Resume(RoutineState& state) {
    // Reset before resuming, so that the next suspension sets its own wait. With none set, the
    // routine continues on the next ordinary pass.
    state.wait = WaitKind::None;
    state.running = true;
    state.handle.resume();
    state.running = false;
    if (auto error = state.handle.promise().error) {
        state.handle.promise().error = nullptr;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            log::Fault("exception in a routine of {}: {}", state.owner->DebugName(), e.what());
        }
        state.finished = true;
    }
    if (state.handle.done()) state.finished = true;
    // A routine cancelled while it ran could not be destroyed from inside itself, so its frame is
    // released here, after control has come back.
    if (state.finished || state.cancelled) {
        state.handle.destroy();
        state.handle = {};
    }
    return state.finished;
}

void World::CancelRoutinesOf(const Component& owner) {
    for (auto& state : routines_) {
        if (state->owner != &owner || state->cancelled || state->finished) continue;
        state->cancelled = true;
        // A running coroutine must not be destroyed; it is merely marked and Resume cleans up. The
        // handle is emptied before destroy, so code run by the frame's destructors cannot reach it
        // again.
        if (!state->running && state->handle) {
            auto handle = std::exchange(state->handle, {});
            handle.destroy();
        }
    }
}

// Called twice a frame: once after the updates for ordinary waits and once after drawing for
// end-of-frame waits. Routines started during the pass have already had their first run and are
// left for a later one.
void World::ResumeRoutines(bool endOfFrame) {
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied because a resumed routine may start others and reallocate routines_.
        std::shared_ptr<RoutineState> state = routines_[i];
        if (state->cancelled || state->finished || state->running || !state->handle) continue;
        bool ready = false;
        switch (state->wait) {
            case WaitKind::EndOfFrame:
                ready = endOfFrame;
                break;
            case WaitKind::GameSeconds:
                // Game time stands still while time.scale is 0, so these waits pause; waits in
                // real seconds or frames go on.
                ready = !endOfFrame && time.time >= state->wakeAt;
                break;
            case WaitKind::RealSeconds:
                ready = !endOfFrame && time.unscaledTime >= state->wakeAt;
                break;
            case WaitKind::Frames:
                ready = !endOfFrame && time.frame >= static_cast<int64_t>(state->wakeAt);
                break;
            case WaitKind::Condition:
                if (!endOfFrame) {
                    try {
                        ready = state->condition();
                    } catch (const std::exception& e) {
                        log::Fault("exception in a wait of {}: {}", state->owner->DebugName(), e.what());
                        // A condition that throws cancels its routine, or it would fail again
                        // every frame. ReapRoutines releases the coroutine.
                        state->cancelled = true;
                    }
                }
                break;
            case WaitKind::None:
                ready = !endOfFrame;
                break;
        }
        // The condition itself may have led to the routine being cancelled.
        if (ready && !state->cancelled) Resume(*state);
    }
    ReapRoutines();
}

void World::ReapRoutines() {
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) {
        if (s->running) return false;
        if ((s->cancelled || s->finished) && s->handle) {
            s->handle.destroy();
            s->handle = {};
        }
        return s->cancelled || s->finished;
    });
}

// ---- destruction ------------------------------------------------------------------------------------

void World::MarkDestroying(SceneObject& object) {
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->destroying_ = true;
        for (SceneObject* child : o->children_) stack.push_back(child);
    }
}

void World::ReleaseHold() {
    // Within a frame the work is left to the end of Frame. Otherwise the last hold to go performs
    // the waiting destruction first and then any requested scene load.
    if (--holds_ > 0 || inFrame_) return;
    FlushDestroyed();
    if (!pendingScene_.empty()) LoadScene(std::exchange(pendingScene_, {}));
}

// Outside a frame and without holds the object is gone when this returns. During a frame it
// remains, and its hooks keep running, until the flush at the end.
void World::Destroy(SceneObject& object) {
    if (object.destroying_) return;
    MarkDestroying(object);
    destroyQueue_.push_back(object.id_);
    if (!inFrame_ && holds_ == 0) FlushDestroyed();
}

void World::Destroy(Component& component) {
    // A component of an object on its way out goes with it.
    if (component.destroying_ || component.object_->destroying_) return;
    componentDestroyQueue_.push_back(component.id_);
    component.destroying_ = true;
    if (!inFrame_ && holds_ == 0) FlushDestroyed();
}

void World::FlushDestroyed() {
    // The queues hold handles: a destroy hook may take queued things with it before their turn.
    ++holds_;
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<RefId> components;
        components.swap(componentDestroyQueue_);
        for (RefId id : components) {
            Component* c = ResolveComponent(id);
            if (!c || c->object_->destroying_) continue;  // gone already, or goes with its object
            if (c->live_) GoDead(*c);
            if (c->created_) Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
            // pendingStarts_ holds raw pointers, so the entry must go before the component is
            // freed.
            std::erase(pendingStarts_, c);
            auto& slot = componentSlots_[c->id_.index];
            slot.item = nullptr;
            // Raising the generation turns every existing handle to this component stale before
            // the slot is offered for reuse.
            ++slot.generation;
            freeComponents_.push_back(c->id_.index);
            auto& list = c->object_->components_;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        std::vector<RefId> objects;
        objects.swap(destroyQueue_);
        for (RefId id : objects)
            if (SceneObject* object = ResolveObject(id)) DestroyNow(*object);
    }
    --holds_;
}

void World::DestroyRoots(bool keepPersistent) {
    std::vector<RefId> ids;
    for (SceneObject* root : roots_)
        if (!keepPersistent || !root->persistent_) ids.push_back(root->id_);
    for (RefId id : ids)
        if (SceneObject* root = ResolveObject(id)) DestroyNow(*root);
}

// Expects holds_ to be above zero, as all callers here arrange. Otherwise a hook destroying
// something could free objects that this method still points to.
void World::DestroyNow(SceneObject& object) {
    MarkDestroying(object);
    // Disables the entire tree before any OnDestroy runs. The destroying_ marks stop
    // RefreshActivity from creating or enabling anything on the way.
    if (object.activeInHierarchy_) {
        object.activeSelf_ = false;
        RefreshActivity(object, false);
    }
    std::vector<SceneObject*> order;
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        for (SceneObject* child : o->children_) stack.push_back(child);
    }
    for (SceneObject* o : order)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // A component that was never created gets no OnDestroy. Clearing the flag first keeps
            // the hook from running twice.
            if (c.created_) {
                c.created_ = false;
                Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
            }
        }
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    std::erase(siblings, &object);
    std::erase(prototypes_, &object);
    // order lists parents before their descendants, so walking it backwards frees children while
    // their parents still exist.
    for (auto it = order.rbegin(); it != order.rend(); ++it) ReleaseObject(**it);
}

void World::ReleaseObject(SceneObject& object) {
    for (auto& c : object.components_) {
        std::erase(pendingStarts_, c.get());
        auto& slot = componentSlots_[c->id_.index];
        slot.item = nullptr;
        ++slot.generation;
        freeComponents_.push_back(c->id_.index);
    }
    // By now the component handles resolve to null, but the object's own handle still works while
    // the component destructors run.
    object.components_.clear();
    uint32_t index = object.id_.index;
    auto& slot = objectSlots_[index];
    slot.item = nullptr;
    ++slot.generation;
    freeObjects_.push_back(index);
    --liveObjects_;
    // Ends the object's life, so nothing may use the reference after this.
    owned_[index].reset();
}

// ---- the frame --------------------------------------------------------------------------------------

void World::Frame(float dt) {
    // References and tweens resolve through the current world, so a world being stepped must be
    // that one.
    g_current = this;
    inFrame_ = true;
    ++time.frame;
    time.unscaledDelta = dt;
    time.delta = dt * time.scale;
    time.unscaledTime += dt;
    time.time += time.delta;

    // Starts components that became live since the last frame. The later calls do the same for
    // those brought live by physics, agents, updates or routines, so OnStart comes before their
    // first hook.
    RunPendingStarts();

    fixedAccumulator_ += time.delta;
    int steps = 0;
    while (fixedAccumulator_ >= time.fixedDelta) {
        fixedAccumulator_ -= time.fixedDelta;
        // Beyond the limit the loop still drains the accumulator but simulates nothing, so a slow
        // frame does not burden the next. With a fixedDelta of 0.02 and 0.21 seconds of time, 8 of
        // 10 steps run and about 0.01 is carried over.
        if (++steps > kMaxFixedStepsPerFrame) continue;
        time.inFixedStep = true;
        RunPendingStarts();
        if (systems.physicsStep) systems.physicsStep(time.fixedDelta);
        RunHookList(1, time.fixedDelta);
        time.inFixedStep = false;
    }

    if (systems.agents) systems.agents(time.delta);
    RunPendingStarts();
    RunHookList(0, time.delta);
    ResumeRoutines(false);
    if (systems.animation) systems.animation(time.delta);
    RunPendingStarts();
    RunHookList(2, time.delta);
    if (systems.draw) systems.draw();
    ResumeRoutines(true);
    // Destruction waits until every hook, routine and the drawing are done, so none of them meets
    // a freed object.
    FlushDestroyed();

    if (!pendingScene_.empty()) {
        std::string scene = std::exchange(pendingScene_, {});
        // Cleared before the call, since LoadScene would otherwise just store the name again.
        inFrame_ = false;
        LoadScene(scene);
    }
    inFrame_ = false;
}

void World::LoadScene(const std::string& name) {
    if (inFrame_ || holds_ > 0) {
        // There is room for one name, so a later request replaces an earlier one.
        pendingScene_ = name;
        return;
    }
    ++holds_;
    // Prototypes are not in roots_, so they outlive a scene change just as persistent roots do.
    DestroyRoots(true);
    FlushDestroyed();
    // Dropped before the loader runs, so that its own destroy calls are not held back.
    --holds_;
    currentScene_ = name;
    if (sceneLoader) sceneLoader(*this, name);
    // Raised after the loader, so listeners find the new scene's objects in place.
    sceneChanged.Raise(name);
}

}  // namespace engine
