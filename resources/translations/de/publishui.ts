<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Nirax::Publish</name>
    <message>
        <source>%1 Publishing</source>
        <translation>Veröffentlichen bei %1</translation>
    </message>
    <message>
        <source>This product uses the service&apos;s programming interface but is not endorsed or certified by the service.</source>
        <translation>Dieses Produkt nutzt die Programmierschnittstelle des Dienstes, wird von diesem aber weder unterstützt noch zertifiziert.</translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>Neues Album</translation>
    </message>
    <message>
        <source>Made with </source>
        <translation>Erstellt mit </translation>
    </message>
    <message>
        <source>API returned an error</source>
        <translation>Der Dienst hat mit einem Fehler geantwortet</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Can&apos;t check permissions</source>
        <translation>Die Berechtigungen konnten nicht geprüft werden</translation>
    </message>
    <message>
        <source>Can&apos;t check the access token</source>
        <translation>Die Zugangsberechtigung konnte nicht geprüft werden</translation>
    </message>
    <message>
        <source>Can&apos;t create an album</source>
        <translation>Das Album konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Can&apos;t create custom album</source>
        <translation>Das neue Album konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Can&apos;t create default album</source>
        <translation>Das Standardalbum konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Can&apos;t create folder</source>
        <translation>Der Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Can&apos;t exchange code</source>
        <translation>Die Anmeldung konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Can&apos;t get access token</source>
        <translation>Keine Zugangsberechtigung erhalten</translation>
    </message>
    <message>
        <source>Can&apos;t get account info</source>
        <translation>Die Kontodaten konnten nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Can&apos;t get albums</source>
        <translation>Die Alben konnten nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Can&apos;t get auth token</source>
        <translation>Keine Anmeldeberechtigung erhalten</translation>
    </message>
    <message>
        <source>Can&apos;t get frob</source>
        <translation>Die Anmeldung konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>Can&apos;t get page albums</source>
        <translation>Die Alben der Seite konnten nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Can&apos;t get pages</source>
        <translation>Die Seiten konnten nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Can&apos;t get token</source>
        <translation>Keine Berechtigung erhalten</translation>
    </message>
    <message>
        <source>Can&apos;t get user info</source>
        <translation>Die Benutzerdaten konnten nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Can&apos;t upload image</source>
        <translation>Das Bild konnte nicht hochgeladen werden</translation>
    </message>
    <message>
        <source>CreatingFolder Error: %1</source>
        <translation>Der Ordner konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Error during folder tree construction</source>
        <translation>Die Ordner konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Error in json structure</source>
        <translation>Die Antwort des Dienstes ist nicht lesbar</translation>
    </message>
    <message>
        <source>GettingFolderTree Error: %1</source>
        <translation>Die Ordner konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Invalid state</source>
        <translation>Die Antwort gehört nicht zu dieser Anmeldung</translation>
    </message>
    <message>
        <source>Invalid token</source>
        <translation>Die Antwort gehört nicht zu dieser Anmeldung</translation>
    </message>
    <message>
        <source>No album chosen</source>
        <translation>Kein Album gewählt</translation>
    </message>
    <message>
        <source>No blogs available for posting</source>
        <translation>Kein Blog, in dem Sie veröffentlichen können</translation>
    </message>
    <message>
        <source>No blogs aviable</source>
        <translation>Keine Blogs verfügbar</translation>
    </message>
    <message>
        <source>No blogs avilable</source>
        <translation>Keine Blogs verfügbar</translation>
    </message>
    <message>
        <source>No reply from the service</source>
        <translation>Keine Antwort vom Dienst</translation>
    </message>
    <message>
        <source>The service refused the connection.</source>
        <translation>Der Dienst hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The service&apos;s host was not found.</source>
        <translation>Der Server des Dienstes wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The service did not answer in time.</source>
        <translation>Der Dienst hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>No secure connection to the service could be made.</source>
        <translation>Es konnte keine sichere Verbindung zum Dienst hergestellt werden.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>Das Netzwerk ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The service cannot be reached.</source>
        <translation>Der Dienst ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The picture cannot be saved as %1.</source>
        <translation>Das Bild kann nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>Das Bild konnte nicht kodiert werden.</translation>
    </message>
    <message>
        <source>The picture could not be made smaller for the upload.</source>
        <translation>Das Bild konnte für das Hochladen nicht verkleinert werden.</translation>
    </message>
    <message>
        <source>There is no picture to publish.</source>
        <translation>Es gibt kein Bild zum Veröffentlichen.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Uploading Error: %1</source>
        <translation>Das Hochladen ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>XML Syntax error line %1, column %2:
%3</source>
        <translation>Die Antwort des Dienstes ist nicht lesbar (Zeile %1, Spalte %2):
%3</translation>
    </message>
    <message>
        <source>authCode is empty</source>
        <translation>Der Dienst hat keinen Anmeldecode gesendet</translation>
    </message>
    <message>
        <source>authFrob is empty</source>
        <translation>Der Dienst hat keinen Anmeldecode gesendet</translation>
    </message>
    <message>
        <source>url-encoded image data is too big</source>
        <translation>Das Bild ist für den Dienst zu groß</translation>
    </message>
    <message>
        <source>This plain page stands in for it: it shows the service&apos;s pages as text only.</source>
        <translation>Diese einfache Seite vertritt sie: Sie zeigt die Seiten des Dienstes nur als Text.</translation>
    </message>
    <message>
        <source>Press &apos;Login&apos; to log in %1</source>
        <translation>Klicken Sie auf „Anmelden“, um sich bei %1 anzumelden.</translation>
    </message>
    <message>
        <source>The full sign-in page does not start for the root user: its web engine runs there only without its sandbox, which keeps the pages it shows away from the system. Start the program as a normal user to sign in with it, or set QTWEBENGINE_DISABLE_SANDBOX=1 before starting it to run the page without the sandbox.</source>
        <translation>Die vollständige Anmeldeseite startet nicht für den Benutzer root: Ihre Web-Engine läuft dort nur ohne ihre Sandbox, die die angezeigten Seiten vom System fernhält. Starten Sie das Programm als normaler Benutzer, um sich damit anzumelden, oder setzen Sie vor dem Start QTWEBENGINE_DISABLE_SANDBOX=1, um die Seite ohne Sandbox auszuführen.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine&apos;s program %1 is missing. Installing the program again brings it back.</source>
        <translation>Die vollständige Anmeldeseite kann nicht starten: Das Programm %1 ihrer Web-Engine fehlt. Eine erneute Installation des Programms stellt es wieder her.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine&apos;s resources are missing from %1. Installing the program again brings them back.</source>
        <translation>Die vollständige Anmeldeseite kann nicht starten: Die Ressourcen ihrer Web-Engine fehlen in %1. Eine erneute Installation des Programms stellt sie wieder her.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine needs OpenGL, which the display does not offer. Start the program on a display with OpenGL.</source>
        <translation>Die vollständige Anmeldeseite kann nicht starten: Ihre Web-Engine braucht OpenGL, das die Anzeige nicht bietet. Starten Sie das Programm auf einer Anzeige mit OpenGL.</translation>
    </message>
    <message>
        <source>The sign-in page has stopped: its web engine&apos;s process ended. Press Back to load it again, or Cancel and publish again.</source>
        <translation>Die Anmeldeseite ist stehen geblieben: Der Prozess ihrer Web-Engine wurde beendet. Klicken Sie auf „Zurück“, um sie neu zu laden, oder auf „Abbrechen“ und veröffentlichen Sie erneut.</translation>
    </message>
    <message>
        <source>Publishing to %1 is not configured. Add these lines to the settings file named below, each value after its &quot;=&quot;:</source>
        <translation>Das Veröffentlichen bei %1 ist nicht eingerichtet. Fügen Sie diese Zeilen in die unten genannte Einstellungsdatei ein, jeden Wert hinter sein „=“:</translation>
    </message>
    <message>
        <source>The page could not be loaded: the service did not answer as it should.</source>
        <translation>Die Seite konnte nicht geladen werden: Der Dienst hat nicht wie erwartet geantwortet.</translation>
    </message>
    <message>
        <source>The service&apos;s reply was too large.</source>
        <translation>Die Antwort des Dienstes war zu groß.</translation>
    </message>
    <message>
        <source>The credentials file is a link or not a regular file: %1</source>
        <translation>Die Datei der Zugangsdaten ist eine Verknüpfung oder keine gewöhnliche Datei: %1</translation>
    </message>
    <message>
        <source>The service answered too slowly, or stopped answering.</source>
        <translation>Der Dienst hat zu langsam oder gar nicht mehr geantwortet.</translation>
    </message>
    <message>
        <source>No web browser could open this page:
%1</source>
        <translation>Kein Webbrowser konnte diese Seite öffnen:
%1</translation>
    </message>
</context>
<context>
    <name>publishui</name>
    <message>
        <source>Publishing</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>Neues Album</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
