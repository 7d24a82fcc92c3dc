#include "PlayerFiles.h"

namespace tumbo {

Status checkPlayerFileName(const std::string& playerName)
{
    const std::string quoted = "\"" + playerName + "\"";
    if (playerName.empty() || playerName == "." || playerName == "..")
        return Status::failure("The player name " + quoted + " cannot be used as a file name.");
    for (char c : playerName) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\')
            return Status::failure("The player name " + quoted +
                                   " cannot be used as a file name: it holds a path separator.");
        if (byte < 0x20 || byte == 0x7f)
            return Status::failure("The player name " + quoted +
                                   " cannot be used as a file name: it holds a control character.");
    }
    return Status::success();
}

std::string historyFileName(const std::string& playerName)
{
    return playerName + ".DAT";
}

std::string pictureFileName(const std::string& playerName)
{
    return playerName + ".jpg";
}

} // namespace tumbo
