#!/bin/bash
# Installs the library, and builds and runs a program that sees nothing but what was installed. The framework, which
# is not this project's to install, comes from the build folder.
set -euo pipefail
cmake=$1 compiler=$2 build=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix"

{
    (cd include && printf '#include "%s"\n' qovnai/*.h)
    echo 'int main() { return DAQDestroyTask(nullptr, {}) < 0 ? 0 : 1; }'
} >caller.cpp
library=$(find . -name qovnaiu.so -printf %h)
"$compiler" -std=c++20 -Iinclude caller.cpp -L"$library" -l:qovnaiu.so -Wl,-rpath-link,"$build" -o caller
LD_LIBRARY_PATH=$library:$build ./caller
