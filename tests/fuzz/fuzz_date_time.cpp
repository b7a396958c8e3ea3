// The text form of a date and time: any text parses or is refused, and what parses prints back to a
// text that parses to the same moment; moved by a day or beyond either end of the range, it still
// prints a text that parses.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "services/date_time.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parsed = DateTime::Parse({reinterpret_cast<const char*>(data), size});
    if (!parsed) return 0;
    const auto again = DateTime::Parse(parsed->ToString());
    if (!again || *again != *parsed) std::abort();
    for (double seconds : {86400.0, -86400.0, 1e300, -1e300})
        if (!DateTime::Parse(parsed->AddSeconds(seconds).ToString())) std::abort();
    return 0;
}
