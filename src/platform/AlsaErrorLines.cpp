#include "platform/AlsaErrorLines.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/Log.h"

namespace gf {

namespace {

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                              ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void asDetail(const char*, int, const char*, int, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::detail(std::string("[SdlAudio] ALSA: ") + text);
}

SetAlsaErrorHandler setter(void* alsa) {
    return alsa ? reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr;
}

}  // namespace

// The library SDL plays through, when it is there at all: the game does not link to it itself.
AlsaErrorLines::AlsaErrorLines() : _alsa(dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD)) {
    if (SetAlsaErrorHandler set = setter(_alsa)) set(&asDetail);
}

AlsaErrorLines::~AlsaErrorLines() {
    if (SetAlsaErrorHandler set = setter(_alsa)) set(nullptr);
    if (_alsa) dlclose(_alsa);
}

}  // namespace gf
