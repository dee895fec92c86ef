/*
 * Keeps the console in use, starting with a built-in one.
 */
#include "platform/console.h"

#include "platform/headless.h"

namespace {
HeadlessConsole fallback;
// Not owned; an installed console must outlive its use.
Console* current = &fallback;
}  // namespace

Console& console() { return *current; }
void console_set(Console* c) { current = c ? c : &fallback; }
