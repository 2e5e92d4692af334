#include "tools/box/BoxModel.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

using Data = BoxModel::Data;

constexpr std::size_t kLongestFrame = 260;
constexpr int kReservedArea = 0x0F;

constexpr std::pair<std::string_view, int BoxModel::Settings::*> kSettings[] = {
    {"silent", &BoxModel::Settings::silent},
    {"ignore-make", &BoxModel::Settings::ignoreMake},
    {"ignore-command", &BoxModel::Settings::ignoreCommand},
    {"already-selected", &BoxModel::Settings::alreadySelected},
    {"fault", &BoxModel::Settings::fault},
    {"fail-page", &BoxModel::Settings::failPage},
    {"power-up", &BoxModel::Settings::powerUp},
    {"baud", &BoxModel::Settings::baud},
    {"gap", &BoxModel::Settings::gap},
    {"unplug-at", &BoxModel::Settings::unplugAt},
};

std::uint8_t Low(std::size_t value)
{
    return static_cast<std::uint8_t>(value);
}

std::uint8_t Parity(const Data& bytes)
{
    std::uint8_t parity = 0;
    for (const std::uint8_t byte : bytes)
        parity ^= byte;
    return parity;
}

Data WithParity(Data bytes)
{
    bytes.push_back(Parity(bytes));
    return bytes;
}

Data Answer(int code, std::string_view data = {})
{
    const std::size_t length = 6 + data.size();
    Data reply{0x55, 0xAA, 0x00, Low(length), 0xFF, Low(~length), Low(code)};
    for (const char c : data)
        reply.push_back(c);
    return WithParity(reply);
}

Data IapAnswer(int code, const std::string& data = {0, 0})
{
    Data reply{0xAA, 0x55, Low(code)};
    for (const char c : data)
        reply.push_back(c);
    reply = WithParity(reply);
    reply.push_back(0x03);
    return reply;
}

} // namespace

bool BoxModel::Set(std::string_view assignment)
{
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos)
        return false;
    const std::string_view name = assignment.substr(0, equals);
    const std::string value(assignment.substr(equals + 1));

    for (const auto& [known, member] : kSettings) {
        if (name == known) {
            settings.*member = static_cast<int>(std::strtol(value.c_str(), nullptr, 0));
            return true;
        }
    }
    if (name == "identity")
        identity = value;
    return name == "identity";
}

Data BoxModel::Receive(std::uint8_t byte)
{
    if (m_iap.bytesDue > 0)
        return OnIapData(byte);
    m_input.push_back(byte);
    if (m_input[0] == 0x55)
        return OnBoxFrameByte();
    if (m_inLoader)
        return OnLoaderFrameByte();
    m_input.clear();
    return {};
}

Data BoxModel::Idle()
{
    if (std::exchange(settings.powerUp, 0))
        return IapAnswer(0xFF);
    if (HoldsLoaderCall()) {
        m_input.clear();
        return settings.silent ? Data{} : Data{0xAA};
    }
    if (!m_input.empty())
        m_state.cut.push_back(std::exchange(m_input, {}));
    return {};
}

Data BoxModel::Refuse()
{
    m_state.refused.push_back(std::exchange(m_input, {}));
    return {};
}

// A frame start among bytes that make no frame ends the frame before it, and what follows is heard anew.
Data BoxModel::RefuseUnlessRestarted()
{
    for (std::size_t i = 1; i < m_input.size(); ++i) {
        if (m_input[i] == 0x55 && (i + 1 == m_input.size() || m_input[i + 1] == 0xAA)) {
            const Data rest(m_input.begin() + static_cast<std::ptrdiff_t>(i), m_input.end());
            m_input.resize(i);
            m_state.cut.push_back(std::exchange(m_input, {}));
            Data reply;
            for (const std::uint8_t byte : rest) {
                if (Data answer = Receive(byte); !answer.empty())
                    reply = std::move(answer);
            }
            return reply;
        }
    }
    return Refuse();
}

Data BoxModel::Accept()
{
    return m_state.frames.emplace_back(std::exchange(m_input, {}));
}

Data BoxModel::OnBoxFrameByte()
{
    const Data& in = m_input;
    if (in.size() == 2 && in[1] != 0xAA) { // no frame starts here, but one may at the second byte
        m_input.erase(m_input.begin());
        if (m_input[0] != 0x55)
            m_input.clear();
        return {};
    }
    if (in.size() < 7)
        return {};

    // No other frame's first six bytes have even parity.
    if (in.size() == 7 && in[2] != 0 && in[6] == 0x03 && Parity(in) == 0x03) {
        const Data frame = Accept();
        return settings.silent || frame[2] == settings.ignoreCommand ? Data{}
                                                                     : OnIapCommand(frame[2], frame[3] << 8 | frame[4]);
    }

    const std::size_t length = in[2] << 8 | in[3];
    if (length == 5)
        return OnShortFrame(Accept());
    if (length < 6 || length + 2 > kLongestFrame || (in[2] ^ in[4]) != 0xFF || (in[3] ^ in[5]) != 0xFF)
        return RefuseUnlessRestarted();
    if (in.size() < length + 2)
        return {};
    if (Parity(in) != 0)
        return RefuseUnlessRestarted();

    const Data frame = Accept();
    if (settings.silent || frame[6] == settings.ignoreCommand)
        return {};
    return OnCommand(frame[6], Data(frame.begin() + 7, frame.end() - 1));
}

Data BoxModel::OnLoaderFrameByte()
{
    if (m_input.size() < 2)
        return {};
    const std::size_t length = m_input[0] << 8 | m_input[1];
    if (length < 2 || length + 2 > kLongestFrame)
        return Refuse();
    if (m_input.size() < length + 2)
        return {};
    if (Parity(m_input) != 0)
        return Refuse();

    const Data frame = Accept();
    if (settings.silent || frame[2] == settings.ignoreCommand)
        return {};
    return OnLoaderCommand(frame[2], Data(frame.begin() + 3, frame.end() - 1));
}

Data BoxModel::OnShortFrame(const Data& frame)
{
    if (settings.silent)
        return {};
    if (frame[4] == 0x5A && frame[5] == 0x55 && frame[6] == 0x55) {
        Restart();
        ++m_state.resets;
        return {0x55, 0xAA, 0x00, 0x05, 0xAA, 0xAA, 0xAA};
    }

    const int kind = frame[4] == 0xFF ? frame[5] : -1;
    const int value = frame[6];
    if (kind == 0x00) {
        m_inLoader = true;
    } else if (kind == 0xF0 && m_state.make == 0) { // during a diagnosis the box does not hear this
        Restart();
        m_state.area = value;
        return {0x55, 0xAA, 0x00, 0x05, 0xFF, 0xF0, Low(~value)};
    } else if (kind == 0xFA && !settings.ignoreMake) {
        if (settings.alreadySelected > 0) {
            --settings.alreadySelected;
            return Answer(0xFF, "\x01");
        }
        if (m_state.make != 0)
            return Answer(0x87);
        m_state.make = value;
        return Answer(~value, {"\0", 1});
    }
    return {};
}

Data BoxModel::OnCommand(int command, const Data& data)
{
    if (m_state.area == 0 || (!m_greeted && command != 0x5A))
        return {};

    switch (command) {
    case 0x5A:
        m_greeted = true;
        return Answer(command);
    case 0x02:
        return Answer(command, std::string(1, static_cast<char>(settings.fault)));
    case 0x03:
        return m_state.area == kReservedArea
                   ? Answer(command, (identity + std::string(17, '0')).substr(0, 17) + "\x01\x02")
                   : Data{};
    case 0x08:
        Restart();
        return Answer(0xAA);
    }

    Data section;
    if (m_state.area == kReservedArea || !OnTransfer(command, data, 128, section))
        return Answer(0xFF);
    if (command == 0x07)
        m_state.flashed[m_state.area] = section;
    return Answer(command);
}

Data BoxModel::OnLoaderCommand(int command, const Data& data)
{
    if (command == 0x01) {
        Data record{0x00, 26, 2, 7};
        for (const char c : (identity + std::string(12, '0')).substr(0, 12))
            record.push_back(c);
        for (const int digit : {2, 4, 0, 3, 1, 5, 0, 0, 0})
            record.push_back(Low(digit));
        return WithParity(record);
    }
    if (!OnTransfer(command, data, 256, m_state.program))
        return {};
    return WithParity({0x00, 0x02, Low(command)});
}

// Page count, start address, pages and end, as sections and programs have them in common.
bool BoxModel::OnTransfer(int command, const Data& data, std::size_t pageSize, Data& target)
{
    if (command == 0x04 && !data.empty()) {
        m_pagesDue = data[0];
        m_pages.clear();
        return true;
    }
    if (command == 0x05)
        return m_pagesDue >= 0 && data == Data{0, 0};

    const int page = static_cast<int>(m_pages.size() / pageSize) + 1;
    if (command == 0x06 && m_pagesDue > 0 && data.size() == pageSize && page != settings.failPage) {
        --m_pagesDue;
        m_pages.insert(m_pages.end(), data.begin(), data.end());
        return true;
    }
    if (command == 0x07 && m_pagesDue == 0) {
        target = m_pages;
        return true;
    }
    return false;
}

Data BoxModel::OnIapCommand(int code, int argument)
{
    if (code == 0x01 || code == 0x81)
        m_iap = {.entry = code};
    if (m_iap.entry == 0)
        return {};

    const bool erasedData = m_iap.erasedArea >= kNumberedFileArea;
    if (code == 0x08)
        return IapAnswer(code, (identity + std::string(10, '0')).substr(0, 10));
    if (code == 0x02) {
        m_iap = {};
    } else if (code == 0x04 || (code == 0x03 && argument % 0x0101 == 0)) {
        const int codeArea = m_iap.entry == 0x81 ? kMainProgramArea : kExternalCodeArea + (argument & 0xFF);
        m_iap.erasedArea = code == 0x04 ? kNumberedFileArea + argument : codeArea;
        m_state.flashed[m_iap.erasedArea].clear();
    } else if (m_iap.erasedArea != 0 && code == (erasedData ? 0x05 : 0x06)) {
        m_iap.update = code;
        m_iap.bytesDue = argument;
        m_pages.clear();
    } else if (code != m_iap.entry) {
        return {};
    }
    return IapAnswer(code);
}

// The data come raw. Only the last byte is answered, and "fail-page" loses them all.
Data BoxModel::OnIapData(std::uint8_t byte)
{
    m_pages.push_back(byte);
    if (--m_iap.bytesDue > 0 || settings.failPage > 0)
        return {};
    m_state.flashed[std::exchange(m_iap.erasedArea, 0)] = m_pages;
    return IapAnswer(m_iap.update, {0, m_iap.update == 0x05 ? '\xFF' : '\x02'});
}

void BoxModel::Restart()
{
    m_state.make = m_state.area = 0;
    m_inLoader = m_greeted = false;
    m_pagesDue = -1;
}
