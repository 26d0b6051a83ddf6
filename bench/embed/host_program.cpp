// embed_host: a Qt program whose one window holds a column of editors (or
// of plain widgets in their place), as a program that hosts them would
// start.  embed_bench starts it to time a host's start to its first frame.
// Once every widget has painted and Qt has nothing left to do, it writes
// one byte to the descriptor named by its second argument and ends.
//   embed_host COUNT READY_FD [plain]
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include <QApplication>

#include "bench/embed/host_window.h"

int main(int argc, char** argv) {
    const bool plain = argc == 4 && std::strcmp(argv[3], "plain") == 0;
    if (argc != 3 && !plain) return 2;
    const int count = std::atoi(argv[1]);
    const int readyFd = std::atoi(argv[2]);
    QApplication app(argc, argv);
    const HostWindow host(count, plain);
    RunUntilIdle();
    const char ready = 1;
    return write(readyFd, &ready, 1) == 1 ? 0 : 1;
}
