#include "support/forms_main.h"

int main(int argc, char** argv)
{
    return testsupport::runWindowTests(argc, argv, [] {});
}
