# Cross-compiling the program for WebAssembly (wasm32-wasi) with Debian's clang 16, lld 16, wasi-libc and
# the wasm32 builds of libc++ and libc++abi. The toolchain has no exception runtime: the code is compiled
# without exceptions and ends a run through its one exit path instead.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_VERSION 1)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(triple wasm32-wasi)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})  # Platform/WASI.cmake

find_program(KORVESSAN_WASM_CLANG NAMES clang-16 REQUIRED)
find_program(KORVESSAN_WASM_CLANGXX NAMES clang++-16 REQUIRED)
set(CMAKE_C_COMPILER ${KORVESSAN_WASM_CLANG})
set(CMAKE_CXX_COMPILER ${KORVESSAN_WASM_CLANGXX})
set(CMAKE_C_COMPILER_TARGET ${triple})
set(CMAKE_CXX_COMPILER_TARGET ${triple})
set(CMAKE_AR llvm-ar-16 CACHE FILEPATH "")
set(CMAKE_RANLIB llvm-ranlib-16 CACHE FILEPATH "")
set(CMAKE_SYSROOT /usr)

set(CMAKE_C_FLAGS_INIT "-fno-exceptions")
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -stdlib=libc++ -isystem /usr/include/wasm32-wasi/c++/v1")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-stdlib=libc++ -Wl,-z,stack-size=1048576")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
