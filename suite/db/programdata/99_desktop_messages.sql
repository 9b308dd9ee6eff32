-- What the desktop program says when the desktop cannot open its documents.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES
  (99900, 'Non è installato alcun programma per aprire i documenti: xdg-open, del pacchetto xdg-utils.',
   'No program to open documents is installed: xdg-open, of the package xdg-utils.',
   'No hay instalado ningún programa para abrir documentos: xdg-open, del paquete xdg-utils.',
   'Aucun programme pour ouvrir les documents n''est installé : xdg-open, du paquet xdg-utils.',
   'Kein Programm zum Öffnen von Dokumenten installiert: xdg-open aus dem Paket xdg-utils.',
   'Não está instalado nenhum programa para abrir documentos: xdg-open, do pacote xdg-utils.');
