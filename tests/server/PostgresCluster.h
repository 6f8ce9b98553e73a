#pragma once
// A throwaway PostgreSQL cluster for the server's tests: made with the package's own initdb and
// pg_ctl (they are not on the PATH) in a temporary folder, reached only through a Unix socket in
// that folder, run as the postgres user when the tests run as root (initdb refuses root). Stopped
// and removed when the object goes; the cluster the package may have made is never touched.

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "server/FreePort.h"

namespace servertest {

class PostgresCluster {
  public:
    // Makes and starts a cluster; nothing, with `why` set, when PostgreSQL's server programs are
    // missing or it does not start.
    static std::unique_ptr<PostgresCluster> Start(std::string* why) {
        std::string bin = FindBin();
        if (bin.empty()) {
            *why =
                "PostgreSQL's server programs are not installed (Debian package postgresql, see "
                "scripts/deps.sh)";
            return nullptr;
        }
        std::unique_ptr<PostgresCluster> c(new PostgresCluster);
        c->bin_ = bin;
        std::string tmpl = (std::filesystem::temp_directory_path() / "mr-pg-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) {
            *why = "cannot make a temporary folder";
            return nullptr;
        }
        c->dir_ = tmpl;
        if (geteuid() == 0) {
            passwd* pg = getpwnam("postgres");
            if (!pg || chown(c->dir_.c_str(), pg->pw_uid, pg->pw_gid) != 0) {
                *why = "running as root, but there is no postgres user to run the cluster as";
                return nullptr;
            }
            c->runAs_ = "runuser -u postgres -- ";
        }
        chmod(c->dir_.c_str(), 0700);
        c->port_ = FreePort();
        if (c->Run(c->bin_ + "/initdb -D " + c->dir_ + "/data -U mr --auth=trust -E UTF8 --locale=C -N > " +
                   c->dir_ + "/initdb.log 2>&1") != 0) {
            *why = "initdb failed: " + c->Tail("initdb.log");
            return nullptr;
        }
        if (!c->StartServer()) {
            *why = "the cluster did not start: " + c->Tail("server.log");
            return nullptr;
        }
        return c;
    }

    ~PostgresCluster() {
        if (!dir_.empty()) {
            if (std::filesystem::exists(dir_ + "/data/postmaster.pid")) StopServer("immediate");
            std::error_code ignored;
            std::filesystem::remove_all(dir_, ignored);
        }
    }
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // Starts the cluster's server (again) and waits until it takes connections.
    bool StartServer() {
        return Run(bin_ + "/pg_ctl -D " + dir_ + "/data -l " + dir_ + "/server.log -w -t 60 -o \"-p " +
                   std::to_string(port_) + " -k " + dir_ +
                   " -c listen_addresses=''\" start > /dev/null 2>&1") == 0;
    }
    // Stops the server: "fast" ends the sessions cleanly, "immediate" as a crash would.
    bool StopServer(const char* mode = "fast") {
        return Run(bin_ + "/pg_ctl -D " + dir_ + "/data -m " + mode + " -w stop > /dev/null 2>&1") == 0;
    }
    // Makes a new, empty database and returns its URL.
    std::string NewDatabase(const std::string& name) {
        if (Run(bin_ + "/createdb -h " + dir_ + " -p " + std::to_string(port_) + " -U mr " + name +
                " > /dev/null 2>&1") != 0)
            return {};
        return Url(name);
    }
    std::string Url(const std::string& database) const {
        return "postgresql://mr@/" + database + "?host=" + dir_ + "&port=" + std::to_string(port_);
    }
    // Runs one SQL command with psql; false on failure, `out` gets what it printed.
    bool Sql(const std::string& database, const std::string& sql, std::string* out = nullptr) {
        std::string file = dir_ + "/psql.out";
        int rc = std::system((bin_ + "/psql -X -q -t -A -h " + dir_ + " -p " + std::to_string(port_) +
                              " -U mr -d " + database + " -c \"" + sql + "\" > " + file + " 2>&1")
                                 .c_str());
        if (out) *out = Read(file);
        return rc == 0;
    }

  private:
    PostgresCluster() = default;

    // The bin folder of the newest PostgreSQL installed, "" when there is none.
    static std::string FindBin() {
        std::string best;
        int bestVersion = -1;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
            std::string bin = e.path().string() + "/bin";
            int version = std::atoi(e.path().filename().c_str());
            if (version > bestVersion && std::filesystem::exists(bin + "/initdb") &&
                std::filesystem::exists(bin + "/pg_ctl")) {
                best = bin;
                bestVersion = version;
            }
        }
        return best;
    }
    int Run(const std::string& command) { return std::system((runAs_ + command).c_str()); }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string Tail(const std::string& name) {
        std::string text = Read(dir_ + "/" + name);
        return text.size() > 600 ? text.substr(text.size() - 600) : text;
    }

    std::string bin_;
    std::string dir_;
    std::string runAs_;
    int port_ = 0;
};

}  // namespace servertest
