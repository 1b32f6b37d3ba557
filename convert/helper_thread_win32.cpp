#include "convert/helper_thread.h"

namespace orvane {

// Windows has no such hint for a thread of normal priority, and a lower priority would let the
// threads of other programs hold the helper off, and with it the conversion.
void MarkHelperThread() noexcept {}

} // namespace orvane
