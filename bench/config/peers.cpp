/*
 * Puts four INI implementations behind one interface, so the benchmark can run the same steps on
 * each and compare only the libraries. makePeer turns a name into an object, whose load must come
 * first, because the other calls work on what it set up. Changes made through set are written back
 * by save to the file that was loaded. The peers share no state. Three of them mostly pass calls
 * on, while the inih one keeps its own data, as that library only parses.
 */
#include "config/peers.h"

#include "core/config/inistore.h"

#include <QSettings>
#include <SimpleIni.h>
#include <ini.h>

#include <fstream>
#include <unordered_map>
#include <vector>

namespace {

class QuillTrayPeer final : public IniPeer {
public:
    void load(const std::string &file) override
    {
        // The store exists only from here on; get, set and save dereference this pointer and need
        // a load before them. Loading again replaces the store.
        m_store = std::make_unique<TIniStore>(QString::fromStdString(file));
    }
    std::string get(const std::string &section, const std::string &key) override
    {
        return m_store->ReadString(QString::fromStdString(section), QString::fromStdString(key), QString())
            .toStdString();
    }
    void set(const std::string &section, const std::string &key, const std::string &value) override
    {
        m_store->WriteString(QString::fromStdString(section), QString::fromStdString(key),
                             QString::fromStdString(value));
    }
    void save() override { m_store->UpdateFile(); }

private:
    std::unique_ptr<TIniStore> m_store;
};

class QSettingsPeer final : public IniPeer {
public:
    void load(const std::string &file) override
    {
        m_settings = std::make_unique<QSettings>(QString::fromStdString(file), QSettings::IniFormat);
        m_settings->childGroups(); // forces the parse
    }
    std::string get(const std::string &section, const std::string &key) override
    {
        // QSettings takes the part before the slash as the group, so section "CatCategory 1000"
        // and key "50" become "CatCategory 1000/50".
        return m_settings->value(QString::fromStdString(section + "/" + key)).toString().toStdString();
    }
    void set(const std::string &section, const std::string &key, const std::string &value) override
    {
        m_settings->setValue(QString::fromStdString(section + "/" + key), QString::fromStdString(value));
    }
    // QSettings may hold changes back and write them later; sync writes them now, so the cost
    // falls within the timed save.
    void save() override { m_settings->sync(); }

private:
    std::unique_ptr<QSettings> m_settings;
};

// inih only parses; the peer keeps what it parses in order (so it can write
// the file back) with a hash index for look-ups, as a program using it would.
class InihPeer final : public IniPeer {
public:
    void load(const std::string &file) override
    {
        m_file = file;
        // inih calls a plain function pointer, so the handler is static and gets this object
        // through the user argument.
        ini_parse(file.c_str(), &InihPeer::handler, this);
    }
    std::string get(const std::string &section, const std::string &key) override
    {
        // The line feed cannot occur in names read line by line, so two different pairs of section
        // and key never join into the same string.
        const auto it = m_index.find(section + '\n' + key);
        return it == m_index.end() ? std::string()
                                   : m_sections[it->second.first].entries[it->second.second].second;
    }
    void set(const std::string &section, const std::string &key, const std::string &value) override
    {
        const auto it = m_index.find(section + '\n' + key);
        // Only an entry found in the file is replaced; a key that is not there is ignored and
        // nothing is added.
        if (it != m_index.end())
            m_sections[it->second.first].entries[it->second.second].second = value;
    }
    void save() override
    {
        // The file is rewritten whole from the parsed entries, so comments are not kept and lines
        // end in a bare line feed.
        std::ofstream out(m_file, std::ios::binary | std::ios::trunc);
        for (const Section &s : m_sections) {
            out << '[' << s.name << "]\n";
            for (const auto &[k, v] : s.entries)
                out << k << '=' << v << '\n';
            out << '\n';
        }
    }

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    static int handler(void *user, const char *section, const char *name, const char *value)
    {
        auto *self = static_cast<InihPeer *>(user);
        // inih reports entries, not headers, so a new section starts when the name differs from
        // the last one. A section without entries is not recorded, and one that returns after
        // another gets a second record.
        if (self->m_sections.empty() || self->m_sections.back().name != section)
            self->m_sections.push_back({section, {}});
        Section &s = self->m_sections.back();
        s.entries.emplace_back(name, value);
        // Positions are stored, not pointers, since the growing vectors move their elements: the
        // first entry of the third section is (2, 0). emplace keeps an existing index entry, so
        // for a duplicate key look-ups give the first value.
        self->m_index.emplace(std::string(section) + '\n' + name,
                              std::make_pair(self->m_sections.size() - 1, s.entries.size() - 1));
        // Non-zero tells inih that the entry was handled; zero would report an error.
        return 1;
    }

    std::string m_file;
    std::vector<Section> m_sections;
    std::unordered_map<std::string, std::pair<size_t, size_t>> m_index;
};

class SimpleIniPeer final : public IniPeer {
public:
    void load(const std::string &file) override
    {
        m_file = file;
        // Makes SimpleIni treat the text as UTF-8; it has to be set before the data is loaded.
        m_ini.SetUnicode();
        m_ini.LoadFile(file.c_str());
    }
    std::string get(const std::string &section, const std::string &key) override
    {
        // The empty default stands in for a missing key, where a null pointer could not be turned
        // into a std::string.
        const char *v = m_ini.GetValue(section.c_str(), key.c_str(), "");
        return v;
    }
    void set(const std::string &section, const std::string &key, const std::string &value) override
    {
        m_ini.SetValue(section.c_str(), key.c_str(), value.c_str());
    }
    void save() override { m_ini.SaveFile(m_file.c_str()); }

private:
    std::string m_file;
    CSimpleIniA m_ini;
};

} // namespace

std::unique_ptr<IniPeer> makePeer(const std::string &name)
{
    if (name == "quilltray")
        return std::make_unique<QuillTrayPeer>();
    if (name == "qsettings")
        return std::make_unique<QSettingsPeer>();
    if (name == "inih")
        return std::make_unique<InihPeer>();
    if (name == "simpleini")
        return std::make_unique<SimpleIniPeer>();
    // The callers test for null and end with exit code 2.
    return nullptr;
}
