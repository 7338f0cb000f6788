#pragma once

// The one place the OpenGL API is included from. Desktop Linux links the core entry points straight from
// libOpenGL, so no loader is needed; a GLES 3 port swaps this include for <GLES3/gl3.h>.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
