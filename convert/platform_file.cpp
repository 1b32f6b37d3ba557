#include "convert/platform_file.h"

#include "convert/utf8_path.h"

#include <random>
#include <utility>

// The parts of CPlatformFile that are the same on every platform.
namespace orvane {

CPlatformFile::~CPlatformFile() {
    Abandon();
}

CPlatformFile::CPlatformFile(CPlatformFile&& other) noexcept
    : m_handle(std::exchange(other.m_handle, kNoHandle)), m_strPath(std::move(other.m_strPath)),
      m_strLastError(std::move(other.m_strLastError)), m_bNotFound(other.m_bNotFound),
      m_openedVersion(other.m_openedVersion) {}

CPlatformFile& CPlatformFile::operator=(CPlatformFile&& other) noexcept {
    if (this != &other) {
        Abandon();
        m_handle = std::exchange(other.m_handle, kNoHandle);
        m_strPath = std::move(other.m_strPath);
        m_strLastError = std::move(other.m_strLastError);
        m_bNotFound = other.m_bNotFound;
        m_openedVersion = other.m_openedVersion;
    }
    return *this;
}

bool CPlatformFile::Failed(std::string reason, bool bNotFound) {
    m_strLastError = std::move(reason);
    m_bNotFound = bNotFound;
    return false;
}

void CPlatformFile::Opened(NativeHandle handle, std::string path, const FileVersion& version) {
    m_handle = handle;
    m_strPath = std::move(path);
    m_strLastError.clear();
    m_bNotFound = false;
    m_openedVersion = version;
}

bool CPlatformFile::CreateTempBeside(const std::string& path, const CPlatformFile* pPermissionsOf,
                                     ITempFileObserver* pObserver) {
    Abandon();
    for (int attempt = 0;; ++attempt) {
        const std::string temp = TempPathBeside(path);
        m_strPath = temp;
        // The observer hears of the name before the file exists, so that an interruption in
        // between cannot leave it behind.
        if (pObserver != nullptr) {
            pObserver->TempFileCreated(temp);
        }
        const Created created = CreateNew(temp, pPermissionsOf);
        if (created == Created::Yes) {
            return true;
        }
        if (pObserver != nullptr) {
            pObserver->TempFileGone(temp);
        }
        if (created == Created::Failed || attempt == 100) {
            return false;
        }
    }
}

namespace {

constexpr std::string_view kTempPrefix = ".orvane-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempRandom = 8;
constexpr std::string_view kTempLetters = "0123456789abcdefghijklmnopqrstuvwxyz";

} // namespace

std::string TempPathBeside(const std::string& path) {
    // Seeded from the system once per thread: setting up its source of randomness costs more
    // than converting a small file, and a name taken already is only tried again.
    thread_local std::mt19937_64 random = [] {
        std::random_device device;
        std::seed_seq seeds{device(), device(), device(), device()};
        return std::mt19937_64(seeds);
    }();
    std::string name(kTempPrefix);
    for (std::size_t k = 0; k < kTempRandom; ++k) {
        name += kTempLetters[random() % kTempLetters.size()];
    }
    name += kTempSuffix;
    return FolderPart(path) + name;
}

bool IsTempFileName(std::string_view name) {
    if (name.size() != kTempPrefix.size() + kTempRandom + kTempSuffix.size() ||
        !name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix)) {
        return false;
    }
    const auto random = name.substr(kTempPrefix.size(), kTempRandom);
    return random.find_first_not_of(kTempLetters) == std::string_view::npos;
}

} // namespace orvane
