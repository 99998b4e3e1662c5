/*
 * Starts a thread that calls CurlLibrary::Get and drops its error text; the destructor joins that
 * thread.
 */
#include "engine/net/HttpLibraryPreload.h"

#include <string>

#include "engine/net/CurlLibrary.h"

namespace engine {

HttpLibraryPreload::HttpLibraryPreload()
    : loader_([] {
          std::string ignored;
          CurlLibrary::Get(ignored);
      }) {}

HttpLibraryPreload::~HttpLibraryPreload() { loader_.join(); }

}  // namespace engine
