#pragma once

#include <string>

#include "engine/scene/component.h"

namespace octolane {

/// A note left on a scene object for whoever reads the scene.
class Note : public engine::Component {
public:
    std::string note = "<b>Title</b>\nText."; ///< Multi-line rich text.
};

/// Makes the object the one that a click on any of its children selects in an editor.
class SelectionBase : public engine::Component {};

/// Flags an outdated object: it logs an error each time it wakes, and stays.
class Deprecated_DoNotUse : public engine::Component {
public:
    void OnWake() override;
};

} // namespace octolane
