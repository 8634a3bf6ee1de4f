// main() of a folder's test executable: runs the test class its first argument names.
namespace CorvaneTest {
int runRegisteredTest(int argc, char *argv[]);
}

int main(int argc, char *argv[])
{
    return CorvaneTest::runRegisteredTest(argc, argv);
}
