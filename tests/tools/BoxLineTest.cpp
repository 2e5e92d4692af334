// The simulated box on its pseudo-terminal, as the Windows tests reach it: how it hears a frame that comes slowly.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A reset frame.
const std::vector<std::uint8_t> kReset{0x55, 0xAA, 0x00, 0x05, 0x5A, 0x55, 0x55};

class BoxLine : public testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/kavro-box-line.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        fs::create_directory(m_folder / "box");

        const std::string link = (m_folder / "COM1").string(), control = (m_folder / "box").string();
        const char* box = std::getenv("KAVRO_BOX");
        ASSERT_NE(box, nullptr) << "KAVRO_BOX names the simulated box";
        std::vector<const char*> argv{box, link.c_str(), "--folder", control.c_str(), "baud=0", nullptr};
        ASSERT_EQ(posix_spawn(&m_box, box, nullptr, nullptr, const_cast<char**>(argv.data()), environ), 0);

        for (auto due = std::chrono::steady_clock::now() + 10s; m_line < 0;) {
            m_line = open(link.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            ASSERT_TRUE(m_line >= 0 || std::chrono::steady_clock::now() < due) << "the box made no port in 10 s";
            std::this_thread::sleep_for(20ms);
        }
        termios raw{};
        tcgetattr(m_line, &raw);
        cfmakeraw(&raw);
        tcsetattr(m_line, TCSANOW, &raw);
    }

    void TearDown() override
    {
        if (m_line >= 0)
            close(m_line);
        if (m_box > 0) {
            kill(m_box, SIGTERM);
            waitpid(m_box, nullptr, 0);
        }
        std::error_code error;
        fs::remove_all(m_folder, error);
    }

    void Send(std::size_t from, std::size_t to) const
    {
        ASSERT_EQ(write(m_line, kReset.data() + from, to - from), static_cast<ssize_t>(to - from));
    }

    // What the box answers within the time.
    std::vector<std::uint8_t> Answer(std::chrono::milliseconds limit) const
    {
        std::vector<std::uint8_t> answer;
        for (auto due = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < due;) {
            pollfd input{.fd = m_line, .events = POLLIN};
            std::uint8_t byte = 0;
            if (poll(&input, 1, 50) > 0 && read(m_line, &byte, 1) == 1)
                answer.push_back(byte);
        }
        return answer;
    }

    std::string State() const
    {
        std::ifstream file(m_folder / "box" / "state");
        std::ostringstream state;
        state << file.rdbuf();
        return state.str();
    }

private:
    fs::path m_folder;
    pid_t m_box = 0;
    int m_line = -1;
};

TEST_F(BoxLine, AFrameThatStallsForASecondIsStillHeard)
{
    Send(0, 3);
    std::this_thread::sleep_for(1s); // longer than the silence that wakes the program loader
    Send(3, kReset.size());
    EXPECT_FALSE(Answer(1500ms).empty()) << "the reset got no answer";
    const std::string state = State();
    EXPECT_NE(state.find("resets=1\n"), std::string::npos) << state;
    EXPECT_NE(state.find("refused=0\n"), std::string::npos) << state;
}

TEST_F(BoxLine, HalfAFrameIsDroppedOnceTheLineStaysQuiet)
{
    Send(0, 3);
    EXPECT_TRUE(Answer(3s).empty());
    Send(0, kReset.size());
    EXPECT_FALSE(Answer(1500ms).empty()) << "the reset after the dropped half got no answer";
    const std::string state = State();
    EXPECT_NE(state.find("resets=1\n"), std::string::npos) << state;
    EXPECT_NE(state.find("refused=0\ncut=1\n"), std::string::npos) << state;
}

} // namespace
