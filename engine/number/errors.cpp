/*
 * Throws each arithmetic error kind with its fixed message, for callers that expect a [[noreturn]]
 * function.
 */
#include "engine/number/errors.hpp"

#include "engine/messages/messages.hpp"

namespace tanikon {

void ThrowZeroDivide() { throw EZeroDivide(messages::kZeroDivideMessage); }
void ThrowOverflow() { throw EOverflow(messages::kOverflowMessage); }
void ThrowInvalidOp() { throw EInvalidOp(messages::kInvalidOpMessage); }

}  // namespace tanikon
