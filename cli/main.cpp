// Entry point of qelconv.
#include "qelconv.h"

int main(int argc, char **argv)
{
    return qelconv::run(argc, argv);
}
