// Preloaded into a program that draws with SDL: at its first SDL_RenderPresent, writes one line
// to the file named by FIRST_FRAME_OUT and ends the process. The line holds the time since
// FIRST_FRAME_SINCE (seconds since the epoch, as bash's EPOCHREALTIME gives it, taken just before
// exec), the processor time, the page faults and the peak of resident memory.
// With FIRST_FRAME_EVERY set, it writes such a line at every frame and lets the program go on.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

static long peakKilobytes(void) {
  FILE* status = fopen("/proc/self/status", "r");
  if (!status) return -1;
  char line[256];
  long peak = -1;
  while (fgets(line, sizeof line, status)) {
    if (strncmp(line, "VmHWM:", 6) == 0) peak = strtol(line + 6, NULL, 10);
  }
  fclose(status);
  return peak;
}

static double seconds(struct timeval time) { return (double)time.tv_sec + time.tv_usec / 1e6; }

void SDL_RenderPresent(void* renderer) {
  void (*present)(void*) = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  present(renderer);

  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  const char* since = getenv("FIRST_FRAME_SINCE");
  const double wall = (double)now.tv_sec + now.tv_nsec / 1e9 - (since ? strtod(since, NULL) : 0);
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  const char* name = getenv("FIRST_FRAME_OUT");
  FILE* out = name ? fopen(name, "a") : stderr;
  if (out) {
    fprintf(out, "%.4f %.4f %ld %ld\n", wall, seconds(usage.ru_utime) + seconds(usage.ru_stime),
            usage.ru_minflt + usage.ru_majflt, peakKilobytes());
    fclose(out);
  }
  if (!getenv("FIRST_FRAME_EVERY")) _exit(0);
}
