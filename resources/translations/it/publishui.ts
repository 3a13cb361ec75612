<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Nirax::Publish</name>
    <message>
        <source>%1 Publishing</source>
        <translation>Pubblicazione su %1</translation>
    </message>
    <message>
        <source>This product uses the service&apos;s programming interface but is not endorsed or certified by the service.</source>
        <translation>Questo prodotto usa l&apos;interfaccia di programmazione del servizio, ma non è approvato né certificato dal servizio.</translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>Nuovo album</translation>
    </message>
    <message>
        <source>Made with </source>
        <translation>Creato con </translation>
    </message>
    <message>
        <source>API returned an error</source>
        <translation>Il servizio ha risposto con un errore</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <source>Can&apos;t check permissions</source>
        <translation>Impossibile verificare le autorizzazioni</translation>
    </message>
    <message>
        <source>Can&apos;t check the access token</source>
        <translation>Impossibile verificare il token di accesso</translation>
    </message>
    <message>
        <source>Can&apos;t create an album</source>
        <translation>Impossibile creare l’album</translation>
    </message>
    <message>
        <source>Can&apos;t create custom album</source>
        <translation>Impossibile creare il nuovo album</translation>
    </message>
    <message>
        <source>Can&apos;t create default album</source>
        <translation>Impossibile creare l’album predefinito</translation>
    </message>
    <message>
        <source>Can&apos;t create folder</source>
        <translation>Impossibile creare la cartella</translation>
    </message>
    <message>
        <source>Can&apos;t exchange code</source>
        <translation>Impossibile completare l’accesso</translation>
    </message>
    <message>
        <source>Can&apos;t get access token</source>
        <translation>Impossibile ottenere il token di accesso</translation>
    </message>
    <message>
        <source>Can&apos;t get account info</source>
        <translation>Impossibile ottenere le informazioni dell’account</translation>
    </message>
    <message>
        <source>Can&apos;t get albums</source>
        <translation>Impossibile ottenere gli album</translation>
    </message>
    <message>
        <source>Can&apos;t get auth token</source>
        <translation>Impossibile ottenere il token di accesso</translation>
    </message>
    <message>
        <source>Can&apos;t get frob</source>
        <translation>Impossibile avviare l’accesso</translation>
    </message>
    <message>
        <source>Can&apos;t get page albums</source>
        <translation>Impossibile ottenere gli album della pagina</translation>
    </message>
    <message>
        <source>Can&apos;t get pages</source>
        <translation>Impossibile ottenere le pagine</translation>
    </message>
    <message>
        <source>Can&apos;t get token</source>
        <translation>Impossibile ottenere il token</translation>
    </message>
    <message>
        <source>Can&apos;t get user info</source>
        <translation>Impossibile ottenere le informazioni dell’utente</translation>
    </message>
    <message>
        <source>Can&apos;t upload image</source>
        <translation>Impossibile caricare l’immagine</translation>
    </message>
    <message>
        <source>CreatingFolder Error: %1</source>
        <translation>Impossibile creare la cartella: %1</translation>
    </message>
    <message>
        <source>Error during folder tree construction</source>
        <translation>Impossibile leggere le cartelle</translation>
    </message>
    <message>
        <source>Error in json structure</source>
        <translation>Impossibile leggere la risposta del servizio</translation>
    </message>
    <message>
        <source>GettingFolderTree Error: %1</source>
        <translation>Impossibile leggere le cartelle: %1</translation>
    </message>
    <message>
        <source>Invalid state</source>
        <translation>La risposta non appartiene a questo accesso</translation>
    </message>
    <message>
        <source>Invalid token</source>
        <translation>La risposta non appartiene a questo accesso</translation>
    </message>
    <message>
        <source>No album chosen</source>
        <translation>Nessun album scelto</translation>
    </message>
    <message>
        <source>No blogs available for posting</source>
        <translation>Nessun blog in cui pubblicare</translation>
    </message>
    <message>
        <source>No blogs aviable</source>
        <translation>Nessun blog disponibile</translation>
    </message>
    <message>
        <source>No blogs avilable</source>
        <translation>Nessun blog disponibile</translation>
    </message>
    <message>
        <source>No reply from the service</source>
        <translation>Nessuna risposta dal servizio</translation>
    </message>
    <message>
        <source>The service refused the connection.</source>
        <translation>Il servizio ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>The service&apos;s host was not found.</source>
        <translation>Il server del servizio non è stato trovato.</translation>
    </message>
    <message>
        <source>The service did not answer in time.</source>
        <translation>Il servizio non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>No secure connection to the service could be made.</source>
        <translation>Impossibile stabilire una connessione sicura con il servizio.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>La rete non è disponibile.</translation>
    </message>
    <message>
        <source>The service cannot be reached.</source>
        <translation>Il servizio non è raggiungibile.</translation>
    </message>
    <message>
        <source>The picture cannot be saved as %1.</source>
        <translation>L’immagine non può essere salvata come %1.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>Impossibile codificare l’immagine.</translation>
    </message>
    <message>
        <source>The picture could not be made smaller for the upload.</source>
        <translation>Impossibile ridurre l’immagine per il caricamento.</translation>
    </message>
    <message>
        <source>There is no picture to publish.</source>
        <translation>Non c’è nessuna immagine da pubblicare.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Uploading Error: %1</source>
        <translation>Il caricamento non è riuscito: %1</translation>
    </message>
    <message>
        <source>XML Syntax error line %1, column %2:
%3</source>
        <translation>Impossibile leggere la risposta del servizio (riga %1, colonna %2):
%3</translation>
    </message>
    <message>
        <source>authCode is empty</source>
        <translation>Il servizio non ha inviato alcun codice di accesso</translation>
    </message>
    <message>
        <source>authFrob is empty</source>
        <translation>Il servizio non ha inviato alcun codice di accesso</translation>
    </message>
    <message>
        <source>url-encoded image data is too big</source>
        <translation>L’immagine è troppo grande per il servizio</translation>
    </message>
    <message>
        <source>This plain page stands in for it: it shows the service&apos;s pages as text only.</source>
        <translation>Questa pagina semplice la sostituisce: mostra le pagine del servizio solo come testo.</translation>
    </message>
    <message>
        <source>Press &apos;Login&apos; to log in %1</source>
        <translation>Fai clic su “Accedi” per accedere a %1</translation>
    </message>
    <message>
        <source>The full sign-in page does not start for the root user: its web engine runs there only without its sandbox, which keeps the pages it shows away from the system. Start the program as a normal user to sign in with it, or set QTWEBENGINE_DISABLE_SANDBOX=1 before starting it to run the page without the sandbox.</source>
        <translation>La pagina di accesso completa non si avvia per l’utente root: il suo motore web lì funziona solo senza la sua sandbox, che tiene le pagine mostrate lontane dal sistema. Avvia il programma come utente normale per accedere con essa, oppure imposta QTWEBENGINE_DISABLE_SANDBOX=1 prima di avviarlo per eseguire la pagina senza sandbox.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine&apos;s program %1 is missing. Installing the program again brings it back.</source>
        <translation>La pagina di accesso completa non può avviarsi: manca il programma %1 del suo motore web. Reinstallare il programma lo ripristina.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine&apos;s resources are missing from %1. Installing the program again brings them back.</source>
        <translation>La pagina di accesso completa non può avviarsi: mancano le risorse del suo motore web in %1. Reinstallare il programma le ripristina.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine needs OpenGL, which the display does not offer. Start the program on a display with OpenGL.</source>
        <translation>La pagina di accesso completa non può avviarsi: il suo motore web richiede OpenGL, che lo schermo non offre. Avvia il programma su uno schermo con OpenGL.</translation>
    </message>
    <message>
        <source>The sign-in page has stopped: its web engine&apos;s process ended. Press Back to load it again, or Cancel and publish again.</source>
        <translation>La pagina di accesso si è fermata: il processo del suo motore web è terminato. Fai clic su “Indietro” per ricaricarla, oppure su “Annulla” e pubblica di nuovo.</translation>
    </message>
    <message>
        <source>Publishing to %1 is not configured. Add these lines to the settings file named below, each value after its &quot;=&quot;:</source>
        <translation>La pubblicazione su %1 non è configurata. Aggiungi queste righe al file delle impostazioni indicato qui sotto, ogni valore dopo il suo “=”:</translation>
    </message>
    <message>
        <source>The page could not be loaded: the service did not answer as it should.</source>
        <translation>Impossibile caricare la pagina: il servizio non ha risposto come previsto.</translation>
    </message>
    <message>
        <source>The service&apos;s reply was too large.</source>
        <translation>La risposta del servizio era troppo grande.</translation>
    </message>
    <message>
        <source>The credentials file is a link or not a regular file: %1</source>
        <translation>Il file delle credenziali è un collegamento o non è un file normale: %1</translation>
    </message>
    <message>
        <source>The service answered too slowly, or stopped answering.</source>
        <translation>Il servizio ha risposto troppo lentamente o ha smesso di rispondere.</translation>
    </message>
    <message>
        <source>No web browser could open this page:
%1</source>
        <translation>Nessun browser web ha potuto aprire questa pagina:
%1</translation>
    </message>
</context>
<context>
    <name>publishui</name>
    <message>
        <source>Publishing</source>
        <translation>Pubblicazione</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>Nuovo album</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
