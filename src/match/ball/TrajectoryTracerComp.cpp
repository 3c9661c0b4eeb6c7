/*
 * Redraws the landing marker and the line of the ball's path from each verified frame, and leaves
 * both as they were when there is no frame.
 */
#include "match/ball/TrajectoryTracerComp.h"

#include "match/runner/Conversions.h"
#include "match/runner/MatchRunner.h"

namespace vandoria {

void TrajectoryTracerComp::OnFirstFrame() {
    srenderer = Object().GetInChildren<SpriteRenderer>();
    line = Object().GetInChildren<LineRenderer>();
}

void TrajectoryTracerComp::LateUpdate() {
    const sim::Frame* const frame = MatchRunner::VerifiedFrame();
    if (!frame || !srenderer) return;
    srenderer->SetEnabled(frame->marker.isVisible);
    // Cleared before the visibility check, so that no old path remains once the marker is hidden.
    line->points.clear();
    if (!frame->marker.isVisible) return;
    for (const sim::Vector3& point : frame->marker.trajpoint) line->points.push_back(ToEngine(point));
}

}  // namespace vandoria
