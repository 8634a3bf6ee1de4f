// Includes a header of the C++ library that goes on to the C library's own (#include_next).
#include <cstdlib>

int fixtureSystemValue(int value)
{
    return std::abs(value);
}
