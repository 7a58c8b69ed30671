// The DLL's entry point. The process-wide objects are made before it first runs and destroyed after it last does.
#include <windows.h>

#include "package/lifeCycle.h"

using namespace nQOVNAI100;

namespace {

bool attach(HMODULE module)
{
    const int32_t code = attachProcess();
    if (code < 0) {
        char fileName[MAX_PATH];
        const bool isKnown = GetModuleFileNameA(module, fileName, sizeof(fileName)) != 0;
        logFailedAttach(R"(.\source\package\windows\tmplW32:84 - )", isKnown ? fileName : nullptr, code);
    }
    return code >= 0;
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH: return attach(module) ? TRUE : FALSE;
    case DLL_THREAD_ATTACH: zjMain(kPhaseThreadAttach); break;
    case DLL_THREAD_DETACH: zjMain(kPhaseThreadDetach); break;
    case DLL_PROCESS_DETACH: detachProcess(); break;
    default: break;
    }
    return TRUE;
}
