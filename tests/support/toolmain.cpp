// main() of the tests' tools: one executable, started through a link named after each tool.
namespace CorvaneTest {
int runRegisteredTool(int argc, char *argv[]);
}

int main(int argc, char *argv[])
{
    return CorvaneTest::runRegisteredTool(argc, argv);
}
