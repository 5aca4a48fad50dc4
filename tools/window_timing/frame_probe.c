// Loaded into the game with LD_PRELOAD, this times the real window from the outside: the time from
// the start of the process to the first frame on screen, and how long the main thread works on each
// frame. A frame is what lies between two of the window's sleeps; the time spent inside SDL's
// drawing calls is counted apart, since on a machine without a graphics card that is software GL.
//
// PROBE_START: the Unix time, in seconds, at which the process was started.
// PROBE_REPORT: the file that the report goes to.
// PROBE_EXIT_AT_FIRST_FRAME: when set, the process ends as soon as the first frame is shown.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#define SLOW_FRAME 0.008

static FILE* report;
static int hasShownFrame;
static double workStart;  // 0 while the main thread sleeps or waits for events
static double drawingTime;
static long frameCount, slowFrameCount;
static double longestFrame, longestFrameDrawing, longestOwnWork, longestOwnWorkAt, totalWork;
static double processStart, firstFrameTime;

static double Now(clockid_t clock) {
  struct timespec time;
  clock_gettime(clock, &time);
  return time.tv_sec + time.tv_nsec / 1e9;
}

static int IsMainThread(void) { return syscall(SYS_gettid) == getpid(); }

static void EndFrame(void) {
  if (workStart == 0) return;
  const double work = Now(CLOCK_MONOTONIC) - workStart;
  ++frameCount;
  totalWork += work;
  if (work > SLOW_FRAME) ++slowFrameCount;
  if (work - drawingTime > longestOwnWork) {
    longestOwnWork = work - drawingTime;
    longestOwnWorkAt = Now(CLOCK_REALTIME) - processStart;
  }
  if (work > longestFrame) {
    longestFrame = work;
    longestFrameDrawing = drawingTime;
  }
}

static void BeginFrame(void) {
  workStart = Now(CLOCK_MONOTONIC);
  drawingTime = 0;
}

__attribute__((constructor)) static void Open(void) {
  const char* file = getenv("PROBE_REPORT");
  report = file ? fopen(file, "w") : stderr;
  const char* start = getenv("PROBE_START");
  processStart = start ? atof(start) : Now(CLOCK_REALTIME);
  if (!report) report = stderr;
}

__attribute__((destructor)) static void Close(void) {
  if (!report) return;
  fprintf(report, "first frame after %.3f s\n", firstFrameTime);
  fprintf(report, "%ld frames, %.2f ms of work on average, %ld longer than 8 ms\n", frameCount,
          frameCount ? totalWork / frameCount * 1e3 : 0, slowFrameCount);
  fprintf(report, "longest frame %.1f ms, of which %.1f ms in SDL's drawing\n", longestFrame * 1e3,
          longestFrameDrawing * 1e3);
  fprintf(report, "longest work outside SDL's drawing %.1f ms, %.1f s after the start\n",
          longestOwnWork * 1e3, longestOwnWorkAt);
  fclose(report);
  report = NULL;
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

int nanosleep(const struct timespec* wanted, struct timespec* left) {
  static __typeof__(&nanosleep) next;
  if (!next) next = NEXT(nanosleep);
  if (!IsMainThread()) return next(wanted, left);
  EndFrame();
  const int result = next(wanted, left);
  BeginFrame();
  return result;
}

int clock_nanosleep(clockid_t clock, int flags, const struct timespec* wanted,
                    struct timespec* left) {
  static __typeof__(&clock_nanosleep) next;
  if (!next) next = NEXT(clock_nanosleep);
  if (!IsMainThread()) return next(clock, flags, wanted, left);
  EndFrame();
  const int result = next(clock, flags, wanted, left);
  BeginFrame();
  return result;
}

// While the game is paused it waits for events and draws nothing: that is no frame.
int SDL_WaitEventTimeout(void* event, int milliseconds) {
  static int (*next)(void*, int);
  if (!next) next = dlsym(RTLD_NEXT, "SDL_WaitEventTimeout");
  workStart = 0;
  return next(event, milliseconds);
}

#define TIMED(result, name, parameters, arguments)             \
  result name parameters {                                     \
    static result(*next) parameters;                           \
    if (!next) next = dlsym(RTLD_NEXT, #name);                 \
    const double start = Now(CLOCK_MONOTONIC);                 \
    const result answer = next arguments;                      \
    drawingTime += Now(CLOCK_MONOTONIC) - start;               \
    return answer;                                             \
  }

TIMED(int, SDL_UpdateTexture, (void* texture, const void* area, const void* pixels, int pitch),
      (texture, area, pixels, pitch))
TIMED(int, SDL_RenderGeometry,
      (void* renderer, void* texture, const void* vertices, int vertexCount, const int* indices,
       int indexCount),
      (renderer, texture, vertices, vertexCount, indices, indexCount))
TIMED(int, SDL_RenderClear, (void* renderer), (renderer))

void SDL_RenderPresent(void* renderer) {
  static void (*next)(void*);
  if (!next) next = dlsym(RTLD_NEXT, "SDL_RenderPresent");
  const double start = Now(CLOCK_MONOTONIC);
  next(renderer);
  drawingTime += Now(CLOCK_MONOTONIC) - start;
  if (hasShownFrame) return;
  hasShownFrame = 1;
  firstFrameTime = Now(CLOCK_REALTIME) - processStart;
  if (!getenv("PROBE_EXIT_AT_FIRST_FRAME")) return;
  Close();
  _exit(0);
}
