#pragma once

namespace engine {

/// One frame of the engine, stage by stage:
///   scene loads move on; components that are due start;
///   physics steps of the fixed length, as many as are due: step callbacks, simulation, contacts, step routines;
///   input and UI events; frame callbacks; routines; animation; late callbacks; virtual cameras;
///   destruction; drawing; routines waiting for the end of the frame; a replacing scene load; memory release.
class FrameLoop {
public:
    /// Runs one frame that lasted the given real seconds (capped at Time::MaximumDelta).
    static void Step(double unscaledDelta);
};

} // namespace engine
