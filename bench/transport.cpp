// The transport limit for the exercise bank: writes a prepared 1 MiB block to
// standard output again and again, in 1 MiB writes, until the given number of
// bytes has gone out. Nothing is computed, so its time is what moving the
// bytes through the pipe costs.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    char* end = nullptr;
    long long remaining = argc == 2 ? std::strtoll(argv[1], &end, 10) : 0;
    if (argc != 2 || end == argv[1] || *end != '\0' || remaining < 0) {
        static_cast<void>(std::fprintf(stderr, "usage: transport BYTES\n"));
        return 2;
    }
    constexpr std::size_t block_size = std::size_t{1} << 20;
    // Where standard output is no pipe this is refused, and changes nothing.
    static_cast<void>(::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, static_cast<int>(block_size)));
    std::vector<char> block(block_size);
    for (std::size_t i = 0; i < block_size; ++i) {
        block[i] = i % 64 == 63 ? '\n' : static_cast<char>('a' + i % 26);
    }
    while (remaining > 0) {
        const std::size_t want = remaining < static_cast<long long>(block_size)
                                     ? static_cast<std::size_t>(remaining)
                                     : block_size;
        std::size_t done = 0;
        while (done < want) {
            const ssize_t n = ::write(STDOUT_FILENO, block.data() + done, want - done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                std::perror("transport: write");
                return 1;
            }
            done += static_cast<std::size_t>(n);
        }
        remaining -= static_cast<long long>(want);
    }
    return 0;
}
