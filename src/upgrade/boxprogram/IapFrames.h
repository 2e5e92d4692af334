// The frames of the box's in-application programming loader.
//   command: 55 AA, code, argument (big-endian), XOR of all before, 03
//   reply:   AA 55, the same code, data, XOR of all before, 03
#pragma once

#include "platform/Bytes.h"

enum IapCode : std::uint8_t
{
    IAP_I_SD = 0x01, // enters the loader
    IAP_EXIT = 0x02,
    IAP_ERASE_CODE = 0x03,
    IAP_ERASE_DATA = 0x04,
    IAP_UPDATE_DATA = 0x05,
    IAP_UPDATE_CODE = 0x06,
    IAP_RD_SN = 0x08,
    IAP_I_SD_MAIN = 0x81, // enters it for the main program
    IAP_CHK = 0xFF,       // the box sends this by itself when it powers up
};

constexpr std::size_t kIapFrameSize = 7;
constexpr std::size_t kIapReplyCode = 2;
constexpr std::size_t kLongestIapFile = 0xFFFF; // its length travels in 16 bits

ByteVector BuildIapCommand(std::uint8_t code, std::uint16_t argument = 0);

// The head and the check byte are right.
bool CheckIapReply(Bytes reply);
bool CheckBoxReply(Bytes reply); // the same for one that begins 55 AA

// Each numbered file fills 64 KiB, so a start address, decimal or with "0x", passes over the first ones.
int CountSkippedFiles(std::string_view startAddress);
