#include "engine/number/errors.hpp"

namespace tanikon {

void ThrowZeroDivide() { throw EZeroDivide(kZeroDivideMessage); }
void ThrowOverflow() { throw EOverflow(kOverflowMessage); }
void ThrowInvalidOp() { throw EInvalidOp(kInvalidOpMessage); }

}  // namespace tanikon
