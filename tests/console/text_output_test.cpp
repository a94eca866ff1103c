#include "console/text_output.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

// A sink whose writes fail from the `failing`-th on, counting every call.
class CountingSink final : public console::ByteSink {
public:
    explicit CountingSink(int failing) : failing_(failing) {}
    int write(const char* bytes, std::size_t size) override {
        ++calls;
        if (calls >= failing_) {
            return ENOSPC;
        }
        written.append(bytes, size);
        return 0;
    }
    int calls = 0;
    std::string written;

private:
    int failing_;
};

TEST(TextOutput, BuffersAndKeepsItsFirstWriteError) {
    CountingSink fine(1000);
    console::TextOutput out(fine);
    out.put("Hallo, ");
    out.put("Welt");
    EXPECT_EQ(0, fine.calls);  // buffered
    out.flush();
    out.flush();  // nothing more to write: no write at all
    EXPECT_EQ(1, fine.calls);
    EXPECT_EQ("Hallo, Welt", fine.written);
    EXPECT_EQ(0, out.error());

    // After a failed write nothing more is tried, and the error stays.
    CountingSink full(1);
    console::TextOutput failing(full);
    failing.put("a");
    failing.flush();
    failing.put("b");
    failing.flush();
    EXPECT_EQ(1, full.calls);
    EXPECT_EQ(ENOSPC, failing.error());
    EXPECT_EQ("", full.written);
}

}  // namespace
