#pragma once

namespace orvane {

// Tells the system that the calling thread helps another one (reading ahead, writing behind):
// it gets its share of the processor as before, but when it wakes it does not take the
// processor from the thread it helps, whose work is the conversion's time. Only a hint: where
// the system has no such service, nothing happens.
void MarkHelperThread() noexcept;

} // namespace orvane
