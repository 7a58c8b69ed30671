// How the loader's stand-in reaches the objects of a kernel-side component: through exports of these types.
#pragma once

using tOpenKernelObject = void*(const char* name);
using tCloseKernelObject = void(void* object);
