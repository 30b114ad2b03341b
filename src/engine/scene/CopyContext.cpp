/*
 * Copies described fields in two steps, because a reference may lead to a part of the tree that
 * has not been copied yet. CopyFields assigns each value as it stands and notes those whose type
 * can hold references; RemapAll later looks their ids up in the object and component maps and
 * swaps the ones it finds. Raw pointers to the copied values are kept in between, so these must
 * not move until then.
 */
#include "engine/scene/CopyContext.h"

#include "engine/scene/EventSlot.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool MayHoldReferences(const ValueType& type) {
    switch (type.kind) {
        case Kind::ObjectRef:
        case Kind::ComponentRef:
        case Kind::EventSlot:
            return true;
        case Kind::List:
            // Decided by type, not contents: an empty list of object references counts, a list of
            // numbers does not.
            return MayHoldReferences(*type.element);
        case Kind::Record: {
            for (const FieldInfo& f : type.target().fields)
                if (MayHoldReferences(*f.type)) return true;
            return false;
        }
        default:
            return false;
    }
}

void CopyContext::CopyFields(const TypeInfo& type, const void* source, void* target) {
    for (const FieldInfo& field : type.fields) {
        void* to = field.access(target);
        field.type->assign(to, field.access(const_cast<void*>(source)));
        if (MayHoldReferences(*field.type)) pending_.push_back({field.type, to});
    }
}

void CopyContext::RemapAll() {
    for (auto [type, value] : pending_) Remap(*type, value);
    pending_.clear();
}

void CopyContext::Remap(const ValueType& type, void* value) {
    switch (type.kind) {
        case Kind::ObjectRef: {
            auto& ref = *static_cast<Ref<SceneObject>*>(value);
            // An id that is not in the map leads outside the copied tree, so the reference is left
            // as it is.
            if (auto it = objects_.find(Key(ref.Id())); it != objects_.end())
                ref = Ref<SceneObject>(it->second);
            break;
        }
        case Kind::ComponentRef: {
            // Every Ref<T> has the layout of Ref<Component>.
            auto& ref = *static_cast<Ref<Component>*>(value);
            if (auto it = components_.find(Key(ref.Id())); it != components_.end())
                ref = Ref<Component>(it->second);
            break;
        }
        case Kind::EventSlot: {
            for (Binding& binding : static_cast<EventSlotBase*>(value)->Bindings())
                if (auto it = objects_.find(Key(binding.target.Id())); it != objects_.end())
                    binding.target = Ref<SceneObject>(it->second);
            break;
        }
        case Kind::List: {
            // Elements are remapped in place through the same function, which also covers lists of
            // records.
            size_t n = type.size(value);
            for (size_t i = 0; i < n; ++i) Remap(*type.element, type.at(value, i));
            break;
        }
        case Kind::Record:
            for (const FieldInfo& f : type.target().fields)
                if (MayHoldReferences(*f.type)) Remap(*f.type, f.access(value));
            break;
        default:
            break;
    }
}

}  // namespace engine
