#pragma once

// The extended type of the calculation: 64-bit significand, 15-bit exponent, every step
// rounded to nearest even. The build picks the x87 unit where the compiler's long double is
// that format and the software type elsewhere (TAVRINO_EXTENDED); both give the same bits.
#if TAVRINO_EXTENDED_X87
#include "numtext/x87_extended.h"
#else
#include "numtext/soft_extended.h"
#endif

namespace tavrino::numtext {

#if TAVRINO_EXTENDED_X87
using Extended = X87Extended;
#else
using Extended = SoftExtended;
#endif

} // namespace tavrino::numtext
