-- Message of the roll assignment for a circuit that fits no roll length; it
-- is followed by the circuit's name and length.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (80101,
  'i circuiti di questo tubo non sono assegnati ai rotoli; nessun rotolo disponibile è abbastanza lungo per il circuito',
  'the circuits of this pipe are not assigned to rolls; no available roll is long enough for circuit',
  'los circuitos de este tubo no se asignan a rollos; ningún rollo disponible es suficientemente largo para el circuito',
  'circuits de ce tube non affectés aux couronnes ; aucune couronne disponible n''est assez longue pour le circuit',
  'die Heizkreise dieses Rohrs werden keinen Rollen zugeordnet; keine verfügbare Rolle ist lang genug für den Heizkreis',
  'os circuitos deste tubo não são atribuídos a rolos; nenhum rolo disponível é suficientemente longo para o circuito');
