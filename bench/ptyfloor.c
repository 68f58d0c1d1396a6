// The kernel's own floor for reading a command's output from a terminal: the command on the
// slave side of a new pseudo-terminal (as the output window starts it: its session leader, line
// feeds turned into CR LF), the master read in 64 KiB reads and the bytes thrown away, nothing
// relayed or shown. Prints one line of figures.
//
//   ptyfloor 'yes | head -c 100M'

#define _GNU_SOURCE
#include <errno.h>
#include <pty.h>
#include <stdio.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: ptyfloor COMMAND\n");
        return 2;
    }
    int master, slave;
    struct winsize size = {24, 80, 0, 0};
    if (openpty(&master, &slave, NULL, NULL, &size) < 0) {
        perror("ptyfloor: openpty");
        return 1;
    }
    struct timespec start, end;
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        dup2(slave, 0);
        dup2(slave, 1);
        close(master);
        close(slave);
        execl("/bin/sh", "sh", "-c", argv[1], (char*)NULL);
        _exit(127);
    }
    close(slave);
    static char buffer[65536];
    long long total = 0;
    for (;;) {
        const ssize_t got = read(master, buffer, sizeof buffer);
        if (got > 0)
            total += got;
        else if (!(got < 0 && errno == EINTR))
            break; // EIO once the slave side is closed
    }
    waitpid(pid, NULL, 0);
    clock_gettime(CLOCK_MONOTONIC, &end);
    const double seconds = (double)(end.tv_sec - start.tv_sec) + (double)(end.tv_nsec - start.tv_nsec) / 1e9;
    printf("%.0f MiB read in %.1f s, %.0f MiB/s\n", (double)total / 1048576.0, seconds,
           (double)total / 1048576.0 / seconds);
    return 0;
}
