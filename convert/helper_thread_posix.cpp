#include "convert/helper_thread.h"

#include <sched.h>

namespace orvane {

// A batch thread keeps its fair share, but its wake-ups do not preempt the thread running.
void MarkHelperThread() noexcept {
    const sched_param param{};
    ::sched_setscheduler(0, SCHED_BATCH, &param); // a hint: a refusal changes nothing
}

} // namespace orvane
