#pragma once

// The browser build's stand-in for libepoxy, which loads desktop GL functions at run time. In the
// browser, WebGL2 is OpenGL ES 3.0 and its functions are linked directly, so the renderer's GL
// calls need only the ES 3.0 header. The WebAssembly build puts this folder first on the include
// path (cmake/WebDependencies.cmake); nothing else includes it.
#include <GLES3/gl3.h>
