import java.lang.reflect.InvocationTargetException;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Paths;

// Loads the test and the host class through a class loader of their own, as an
// Android app's classes are, so the system class loader cannot find them.
public final class BridgeTestLauncher {
    public static void main(String[] args) throws Throwable {
        URL classes = Paths.get(args[0]).toUri().toURL();
        try (URLClassLoader loader = new URLClassLoader(new URL[] {classes}, ClassLoader.getPlatformClassLoader())) {
            Class<?> test = Class.forName("com.quellark.backgammon.JvmBridgeTest", true, loader);
            test.getMethod("main", String[].class).invoke(null, (Object) new String[0]);
        } catch (InvocationTargetException e) {
            throw e.getCause();
        }
    }
}
