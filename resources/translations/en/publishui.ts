<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Nirax::Publish</name>
    <message>
        <source>%1 Publishing</source>
        <translation>%1 Publishing</translation>
    </message>
    <message>
        <source>This product uses the service&apos;s programming interface but is not endorsed or certified by the service.</source>
        <translation>This product uses the service&apos;s programming interface but is not endorsed or certified by the service.</translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>New Album</translation>
    </message>
    <message>
        <source>Made with </source>
        <translation>Made with </translation>
    </message>
    <message>
        <source>API returned an error</source>
        <translation>The service answered with an error</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>Can&apos;t check permissions</source>
        <translation>Can&apos;t check permissions</translation>
    </message>
    <message>
        <source>Can&apos;t check the access token</source>
        <translation>Can&apos;t check the access token</translation>
    </message>
    <message>
        <source>Can&apos;t create an album</source>
        <translation>Can&apos;t create an album</translation>
    </message>
    <message>
        <source>Can&apos;t create custom album</source>
        <translation>Can&apos;t create custom album</translation>
    </message>
    <message>
        <source>Can&apos;t create default album</source>
        <translation>Can&apos;t create default album</translation>
    </message>
    <message>
        <source>Can&apos;t create folder</source>
        <translation>Can&apos;t create folder</translation>
    </message>
    <message>
        <source>Can&apos;t exchange code</source>
        <translation>Can&apos;t complete the sign-in</translation>
    </message>
    <message>
        <source>Can&apos;t get access token</source>
        <translation>Can&apos;t get access token</translation>
    </message>
    <message>
        <source>Can&apos;t get account info</source>
        <translation>Can&apos;t get account info</translation>
    </message>
    <message>
        <source>Can&apos;t get albums</source>
        <translation>Can&apos;t get albums</translation>
    </message>
    <message>
        <source>Can&apos;t get auth token</source>
        <translation>Can&apos;t get auth token</translation>
    </message>
    <message>
        <source>Can&apos;t get frob</source>
        <translation>Can&apos;t start the sign-in</translation>
    </message>
    <message>
        <source>Can&apos;t get page albums</source>
        <translation>Can&apos;t get page albums</translation>
    </message>
    <message>
        <source>Can&apos;t get pages</source>
        <translation>Can&apos;t get pages</translation>
    </message>
    <message>
        <source>Can&apos;t get token</source>
        <translation>Can&apos;t get token</translation>
    </message>
    <message>
        <source>Can&apos;t get user info</source>
        <translation>Can&apos;t get user info</translation>
    </message>
    <message>
        <source>Can&apos;t upload image</source>
        <translation>Can&apos;t upload image</translation>
    </message>
    <message>
        <source>CreatingFolder Error: %1</source>
        <translation>The folder could not be created: %1</translation>
    </message>
    <message>
        <source>Error during folder tree construction</source>
        <translation>The folders could not be read</translation>
    </message>
    <message>
        <source>Error in json structure</source>
        <translation>The service&apos;s reply could not be read</translation>
    </message>
    <message>
        <source>GettingFolderTree Error: %1</source>
        <translation>The folders could not be read: %1</translation>
    </message>
    <message>
        <source>Invalid state</source>
        <translation>The sign-in answer does not belong to this sign-in</translation>
    </message>
    <message>
        <source>Invalid token</source>
        <translation>The sign-in answer does not belong to this sign-in</translation>
    </message>
    <message>
        <source>No album chosen</source>
        <translation>No album chosen</translation>
    </message>
    <message>
        <source>No blogs available for posting</source>
        <translation>No blogs available for posting</translation>
    </message>
    <message>
        <source>No blogs aviable</source>
        <translation>No blogs available</translation>
    </message>
    <message>
        <source>No blogs avilable</source>
        <translation>No blogs available</translation>
    </message>
    <message>
        <source>No reply from the service</source>
        <translation>No reply from the service</translation>
    </message>
    <message>
        <source>The service refused the connection.</source>
        <translation>The service refused the connection.</translation>
    </message>
    <message>
        <source>The service&apos;s host was not found.</source>
        <translation>The service&apos;s host was not found.</translation>
    </message>
    <message>
        <source>The service did not answer in time.</source>
        <translation>The service did not answer in time.</translation>
    </message>
    <message>
        <source>No secure connection to the service could be made.</source>
        <translation>No secure connection to the service could be made.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>The network is not available.</translation>
    </message>
    <message>
        <source>The service cannot be reached.</source>
        <translation>The service cannot be reached.</translation>
    </message>
    <message>
        <source>The picture cannot be saved as %1.</source>
        <translation>The picture cannot be saved as %1.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>The picture could not be encoded.</translation>
    </message>
    <message>
        <source>The picture could not be made smaller for the upload.</source>
        <translation>The picture could not be made smaller for the upload.</translation>
    </message>
    <message>
        <source>There is no picture to publish.</source>
        <translation>There is no picture to publish.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Uploading Error: %1</source>
        <translation>The upload failed: %1</translation>
    </message>
    <message>
        <source>XML Syntax error line %1, column %2:
%3</source>
        <translation>The service&apos;s reply could not be read (line %1, column %2):
%3</translation>
    </message>
    <message>
        <source>authCode is empty</source>
        <translation>The service sent no sign-in code</translation>
    </message>
    <message>
        <source>authFrob is empty</source>
        <translation>The service sent no sign-in code</translation>
    </message>
    <message>
        <source>url-encoded image data is too big</source>
        <translation>The picture is too big for the service</translation>
    </message>
    <message>
        <source>This plain page stands in for it: it shows the service&apos;s pages as text only.</source>
        <translation>This plain page stands in for it: it shows the service&apos;s pages as text only.</translation>
    </message>
    <message>
        <source>Press &apos;Login&apos; to log in %1</source>
        <translation>Press &apos;Login&apos; to sign in to %1</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine&apos;s program %1 is missing. Installing the program again brings it back.</source>
        <translation>The full sign-in page cannot start: its web engine&apos;s program %1 is missing. Installing the program again brings it back.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine&apos;s resources are missing from %1. Installing the program again brings them back.</source>
        <translation>The full sign-in page cannot start: its web engine&apos;s resources are missing from %1. Installing the program again brings them back.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine needs OpenGL, which the display does not offer. Start the program on a display with OpenGL.</source>
        <translation>The full sign-in page cannot start: its web engine needs OpenGL, which the display does not offer. Start the program on a display with OpenGL.</translation>
    </message>
    <message>
        <source>The sign-in page has stopped: its web engine&apos;s process ended. Press Back to load it again, or Cancel and publish again.</source>
        <translation>The sign-in page has stopped: its web engine&apos;s process ended. Press Back to load it again, or Cancel and publish again.</translation>
    </message>
    <message>
        <source>The full sign-in page does not start for the root user: its web engine runs there only without its sandbox, which keeps the pages it shows away from the system. Start the program as a normal user to sign in with it, or set QTWEBENGINE_DISABLE_SANDBOX=1 before starting it to run the page without the sandbox.</source>
        <translation>The full sign-in page does not start for the root user: its web engine runs there only without its sandbox, which keeps the pages it shows away from the system. Start the program as a normal user to sign in with it, or set QTWEBENGINE_DISABLE_SANDBOX=1 before starting it to run the page without the sandbox.</translation>
    </message>
    <message>
        <source>Publishing to %1 is not configured. Add these lines to the settings file named below, each value after its &quot;=&quot;:</source>
        <translation>Publishing to %1 is not configured. Add these lines to the settings file named below, each value after its &quot;=&quot;:</translation>
    </message>
    <message>
        <source>The page could not be loaded: the service did not answer as it should.</source>
        <translation>The page could not be loaded: the service did not answer as it should.</translation>
    </message>
    <message>
        <source>The service&apos;s reply was too large.</source>
        <translation>The service&apos;s reply was too large.</translation>
    </message>
    <message>
        <source>The credentials file is a link or not a regular file: %1</source>
        <translation>The credentials file is a link or not a regular file: %1</translation>
    </message>
    <message>
        <source>The service answered too slowly, or stopped answering.</source>
        <translation>The service answered too slowly, or stopped answering.</translation>
    </message>
    <message>
        <source>No web browser could open this page:
%1</source>
        <translation>No web browser could open this page:
%1</translation>
    </message>
</context>
<context>
    <name>publishui</name>
    <message>
        <source>Publishing</source>
        <translation>Publishing</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Sign Out</translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>New Album</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
