#pragma once

#include <memory>
#include <string>

// One INI implementation doing the benchmark's work: load a file, look keys
// up, change one, save.
class IniPeer {
public:
    virtual ~IniPeer() = default;
    virtual void load(const std::string &file) = 0;
    virtual std::string get(const std::string &section, const std::string &key) = 0;
    virtual void set(const std::string &section, const std::string &key, const std::string &value) = 0;
    virtual void save() = 0;
};

// "quilltray", "qsettings", "inih" or "simpleini"; null for any other name.
std::unique_ptr<IniPeer> makePeer(const std::string &name);
