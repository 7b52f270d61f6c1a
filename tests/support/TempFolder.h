#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace pairwell::test {

// A fresh, empty folder of its own under the system's temp folder; the caller removes it.
inline std::filesystem::path MakeTempFolder(const std::string& prefix = "pairwell")
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temp folder from " + pattern);
    return pattern;
}

// A fresh folder of its own under the system's temp folder, removed with everything in it when
// the object goes. Made with mkdtemp, so test programs running side by side never share one.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "pairwell") : m_Path(MakeTempFolder(prefix)) {}
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::string& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

} // namespace pairwell::test
