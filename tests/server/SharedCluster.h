#pragma once
// The PostgreSQL cluster a test program shares: started when a test first asks for it, stopped
// and removed when the program ends (also after failed tests). Tests that need it skip, saying
// why, where PostgreSQL cannot be run.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "server/PostgresCluster.h"

namespace servertest {

class SharedCluster : public ::testing::Environment {
  public:
    // The cluster, or nullptr with `why` set.
    static PostgresCluster* Get(std::string* why) {
        if (!tried()) {
            tried() = true;
            cluster() = PostgresCluster::Start(&failure());
        }
        if (!cluster()) *why = failure();
        return cluster().get();
    }
    // A new database on the cluster for one test; its URL, or "" with `why` set.
    static std::string NewDatabase(std::string* why) {
        PostgresCluster* c = Get(why);
        if (!c) return {};
        static int count = 0;
        std::string url = c->NewDatabase("t" + std::to_string(++count));
        if (url.empty()) *why = "cannot create a database on the test cluster";
        return url;
    }
    void TearDown() override { cluster().reset(); }

  private:
    static bool& tried() {
        static bool t = false;
        return t;
    }
    static std::unique_ptr<PostgresCluster>& cluster() {
        static std::unique_ptr<PostgresCluster> c;
        return c;
    }
    static std::string& failure() {
        static std::string f;
        return f;
    }
};

}  // namespace servertest
