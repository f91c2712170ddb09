#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace octolane {

/// The sequences of a level in order, one a child object; all of them wait inactive until a manager starts one.
template <class T>
class AbstractSequenceSet : public engine::Component {
public:
    static constexpr int NoIndex = -1;

    std::vector<engine::Ref<T>> items; ///< The sequences in order; the children's when left empty.
    int firstActiveSequenceIndex = NoIndex;

    void OnWake() override {
        if (items.empty()) CollectChildren();
        firstActiveSequenceIndex = NoIndex;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] && items[i]->Object().ActiveSelf()) {
                firstActiveSequenceIndex = static_cast<int>(i);
                break;
            }
        engine::Transform& transform = GetTransform();
        for (int i = 0; i < transform.ChildCount(); ++i)
            transform.GetChild(i).Object().SetActive(false);
    }

    int FindSequenceIndex(const T& sequence) const {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].Get() == &sequence) return static_cast<int>(i);
        return NoIndex;
    }

private:
    void CollectChildren() {
        engine::Transform& transform = GetTransform();
        for (int i = 0; i < transform.ChildCount(); ++i)
            if (T* sequence = transform.GetChild(i).Object().template GetComponent<T>()) items.push_back(*sequence);
    }
};

} // namespace octolane
