#pragma once
// A private copy of the demo catalog and data database beside a small
// project file, so a test can change the catalog before attaching it.

#include "TestSupport.h"
#include "data/Database.h"

#include <string>

namespace lumivara::test {

class CatalogFixture {
public:
    CatalogFixture();

    // Runs statements on the catalog copy while it is not attached.
    void changeCatalog(const std::string& sql);
    // Attaches the copies to the project connection.
    void attach();
    // attach(), upgrade and load, as a project open does.
    void attachAndLoad();

    Database project;
    std::string catalogPath;
    std::string dataPath;

private:
    ScratchFolder folder_;
};

} // namespace lumivara::test
