#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Frame time. `delta` is scaled game time; the frame time itself is injected by whoever runs the world.
struct Time {
    float delta = 0;
    float unscaledDelta = 0;
    double time = 0;
    double unscaledTime = 0;
    float scale = 1;
    float fixedDelta = 1.0f / 50.0f;
    int64_t frame = 0;
    bool inFixedStep = false;
};

/// The engine systems that take part in a frame, in the order they run within it.
struct FrameSystems {
    std::function<void(float dt)> physicsStep;  ///< One 50 Hz step, contacts included.
    std::function<void(float dt)> agents;
    std::function<void(float dt)> animation;
    std::function<void()> draw;
};

/// All scene objects of a run: the current scene, those kept across scene loads, and the inactive
/// prototypes that templates are copied from. There is one current world; references resolve in it.
class World {
public:
    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The generic bindable operations of the scene ("Scene.LoadScene", "Scene.Quit").
    static void Describe(Schema<World>& schema);

    static World& Current();
    /// A number unique to this world among all worlds of the process (starts at 1).
    uint64_t Serial() const { return serial_; }
    static bool HasCurrent();

    Time time;
    Random random;
    FrameSystems systems;

    // Objects.
    /// A new active object (a root when `parent` is null); components are added afterwards.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// A copy of `source` and its subtree under `parent`. References inside the source point into the
    /// copy; references to the rest of the scene stay. Creation and enable hooks have run on return.
    SceneObject& Instantiate(const SceneObject& source, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const SceneObject& source, Vec3 position, Quat rotation,
                             SceneObject* parent = nullptr);
    /// Destroys at the end of the frame. When no frame is running: at once, or, when asked from code the
    /// world is running (a hook, a routine, an operation), as soon as that code has returned.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    /// Root objects of the scene, persistent ones included, prototypes excluded.
    std::vector<SceneObject*> Roots() const;
    /// An object by path from a root ("Gate/Counter"), or by name anywhere when no root matches.
    SceneObject* Find(const std::string& path) const;
    /// The first object with this tag, depth first from the roots in order; inactive ones included.
    SceneObject* FindWithTag(const std::string& tag) const;
    template <typename T>
    T* FindComponent(bool includeInactive = false) const {
        for (SceneObject* root : Roots())
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (SceneObject* root : Roots()) root->GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    Component* FindComponentByType(const TypeInfo& type) const;
    size_t ObjectCount() const { return liveObjects_; }

    // Prototypes: inactive objects that templates and pools copy from. They never run hooks.
    SceneObject& CreatePrototype(std::string name);
    SceneObject* FindPrototype(const std::string& name) const;

    // The frame. Input has been fed before this is called.
    void Frame(float dt);
    bool InFrame() const { return inFrame_; }

    // Scenes.
    /// Loads a scene at the end of this frame (when no frame runs: like Destroy): every object not marked
    /// persistent is destroyed first. The loader is installed by whoever knows where content lives.
    void LoadScene(const std::string& name);
    std::function<void(World&, const std::string&)> sceneLoader;
    /// Raised with the scene's name once it has been loaded and the hooks of its objects have run.
    Event<const std::string&> sceneChanged;
    const std::string& CurrentScene() const { return currentScene_; }
    void SetCurrentSceneName(std::string name) { currentScene_ = std::move(name); }
    /// Asked by the game to end the run.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Routines.
    std::shared_ptr<RoutineState> StartRoutine(Component& owner, Routine routine);
    void CancelRoutinesOf(const Component& owner);
    size_t RoutineCount() const { return routines_.size(); }

    // Building content: objects that run no hook until Activate is called on their root.
    SceneObject& BuildObject(std::string name, SceneObject* parent, bool prototype = false);
    /// A copy to build on; a root copy becomes a prototype when asked (templates based on templates).
    SceneObject& CopyUnactivated(const SceneObject& source, SceneObject* parent, bool prototype = false);
    /// Sets an object's own active flag without running hooks (for objects not yet activated).
    void SetActiveSelfOnly(SceneObject& object, bool active) { object.activeSelf_ = active; }

    // Used by handles and the scene model itself.
    SceneObject* ResolveObject(RefId id) const;
    Component* ResolveComponent(RefId id) const;
    /// Runs the creation and enable hooks of a subtree built whole (content loading, copies).
    void Activate(SceneObject& root);
    /// The same for several subtrees built together (a scene's roots): every creation hook runs first.
    void Activate(const std::vector<SceneObject*>& roots);
    void OnComponentAdded(Component& component);
    void SetActive(SceneObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void Reparent(SceneObject& object, SceneObject* parent);
    /// Calls `fn` and logs a fault with `where` when it throws.
    void Guard(const Component& where, const char* hook, const std::function<void()>& fn);

    /// While one exists, destruction and scene loads asked for outside a frame wait until the last one
    /// ends, so that code the world runs never has its own objects freed under it.
    class DestructionHold {
    public:
        explicit DestructionHold(World& world) : world_(world) { ++world_.holds_; }
        ~DestructionHold() { world_.ReleaseHold(); }
        DestructionHold(const DestructionHold&) = delete;
        DestructionHold& operator=(const DestructionHold&) = delete;

    private:
        World& world_;
    };

private:
    template <typename T>
    struct Slot {
        T* item = nullptr;
        uint32_t generation = 1;
    };
    struct HookList {
        std::vector<Component*> items;
        bool holes = false;
    };

    SceneObject& NewObject(std::string name, SceneObject* parent);
    RefId AllocObject(SceneObject* object);
    RefId AllocComponent(Component* component);
    void RefreshActivity(SceneObject& object, bool parentActive);
    void RefreshActivity(const std::vector<std::pair<SceneObject*, bool>>& roots);
    void ReleaseHold();
    void MakePrototype(SceneObject& root);
    void DestroyRoots(bool keepPersistent);
    void MarkDestroying(SceneObject& object);
    void GoLive(Component& component);
    void GoDead(Component& component);
    void AddToHooks(Component& component);
    void RemoveFromHooks(Component& component);
    void RunHookList(int list, float dt);
    void Compact(int list);
    void RunPendingStarts();
    void ResumeRoutines(bool endOfFrame);
    bool Resume(RoutineState& state);
    void ReapRoutines();
    void FlushDestroyed();
    void DestroyNow(SceneObject& object);
    void ReleaseObject(SceneObject& object);
    SceneObject& CopyTree(const SceneObject& source, SceneObject* parent, class CopyContext& context,
                          bool prototype, const SceneObject* copyRoot = nullptr);

    std::vector<Slot<SceneObject>> objectSlots_;
    std::vector<uint32_t> freeObjects_;
    std::vector<Slot<Component>> componentSlots_;
    std::vector<uint32_t> freeComponents_;
    std::vector<std::unique_ptr<SceneObject>> owned_;  ///< Indexed like objectSlots_.
    std::vector<SceneObject*> roots_;
    std::vector<SceneObject*> prototypes_;
    HookList hooks_[3];
    std::vector<Component*> pendingStarts_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<RefId> destroyQueue_;
    std::vector<RefId> componentDestroyQueue_;
    std::string pendingScene_;
    std::string currentScene_;
    double fixedAccumulator_ = 0;
    size_t liveObjects_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    uint64_t serial_ = 0;
    int holds_ = 0;
};

}  // namespace engine
