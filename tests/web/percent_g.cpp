// What C's %g writes of doubles, for the page's own %g to be compared with:
// each line of standard input is a double's 64 bits in hexadecimal, and each
// line out is printf's "%g" of it, a tab, and its "%.17g".
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

int main()
{
    std::uint64_t bits = 0;
    while (std::scanf("%" SCNx64, &bits) == 1) {
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        std::printf("%g\t%.17g\n", value, value);
    }
    return 0;
}
