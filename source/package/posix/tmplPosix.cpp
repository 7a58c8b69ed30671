// The twin's entry point: an object that is linked last, and so is made after all other process-wide objects and
// destroyed before them. This loader tells a module nothing about threads and lets it refuse no load, so a failed
// start is only logged.
#include <dlfcn.h>

#include "package/lifeCycle.h"

namespace nQOVNAI100 {

namespace {

const struct tEntryPoint {
    tEntryPoint()
    {
        if (const int32_t code = attachProcess(); code < 0) {
            Dl_info info;
            logFailedAttach("./source/package/posix/tmplPosix - ", dladdr(this, &info) ? info.dli_fname : nullptr,
                            code);
        }
    }
    ~tEntryPoint() { detachProcess(); }
} kEntryPoint;

} // namespace

} // namespace nQOVNAI100
